/*
 * Lists the cover with the UI system on enabling and takes it off on disabling.
 */
#include "engine/ui/Cover.h"

#include "engine/Engine.h"
#include "engine/data/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace cellblock
{

void Cover::Describe(Fields& fields)
{
    _rect = Object().GetComponent<RectTransform>();
    // UiRect dereferences the pointer unchecked, so a missing rectangle is reported here.
    fields.Check(_rect != nullptr, "RectTransform", "a cover needs a rectangle on its object");
}

void Cover::OnEnable()
{
    GetEngine().GetUi().AddCover(*this);
}

void Cover::OnDisable()
{
    GetEngine().GetUi().RemoveCover(*this);
}

} // namespace cellblock
