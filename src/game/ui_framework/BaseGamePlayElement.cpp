/*
 * Remembers an element's parent and place at Init, which has to run before RestorePosition.
 */
#include "game/ui_framework/BaseGamePlayElement.h"

#include "engine/scene/References.h"
#include "engine/ui/RectTransform.h"

namespace cellblock
{

void BaseGamePlayElement::Init(WindowsSystem& windows)
{
    _windows = &windows;
    _parent = Object().Parent();
    _defaultPos = UiRect().AnchoredPosition();
}

void BaseGamePlayElement::RestorePosition()
{
    // The parent comes first, because an anchored position is measured within it.
    Object().SetParent(*_parent);
    UiRect().SetAnchoredPosition(_defaultPos);
}

void BaseGamePlayElement::Describe(Fields& fields)
{
    fields.Optional("_type", _type);
}

} // namespace cellblock
