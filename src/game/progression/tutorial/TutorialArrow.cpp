/*
 * Moves one arrow about the interface by making it a child of the element it points at; Init has
 * to run before the first Show, while the object still hangs on its own parent.
 */
#include "game/progression/tutorial/TutorialArrow.h"

#include "engine/scene/References.h"
#include "engine/ui/RectTransform.h"
#include "game/progression/tutorial/CustomTutorialArrowAnchor.h"

namespace cellblock
{

void TutorialArrow::Describe(Fields& fields)
{
    fields.Optional("_scale", _scale);
    fields.Check(Object().GetComponent<RectTransform>() != nullptr, "RectTransform", "is missing");
}

void TutorialArrow::Init()
{
    _defaultParent = Object().Parent()->GetComponent<RectTransform>();
    Hide();
}

void TutorialArrow::Show(RectTransform& element)
{
    const auto* anchor = element.Object().GetComponent<CustomTutorialArrowAnchor>();
    Object().SetParent(element.Object(), false);
    // Without an anchor the arrow sits at 0, 0 and takes over the element's rotation.
    Object().GetComponent<RectTransform>()->SetAnchoredPosition(anchor ? anchor->Anchor : Vec2(0));
    Object().SetRotation(anchor ? anchor->Rotation : element.Object().Rotation());
    Object().SetLocalScale(_scale);
    Show();
}

void TutorialArrow::ShowWorldSpace()
{
    // Null until Init has run, and then nothing is shown.
    if (_defaultParent)
        Show(*_defaultParent);
}

void TutorialArrow::Show()
{
    Object().SetActive(true);
}

void TutorialArrow::Hide()
{
    Object().SetActive(false);
}

} // namespace cellblock
