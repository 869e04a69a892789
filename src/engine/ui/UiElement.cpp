/*
 * Ties an element to its object's RectTransform and to the UiSystem, whose drawing order goes
 * stale when the element is enabled or disabled; disabling also drops a press on it.
 */
#include "engine/ui/UiElement.h"

#include "engine/Engine.h"
#include "engine/scene/References.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace cellblock
{

void UiElement::Describe(Fields& fields)
{
    _rect = Object().GetComponent<RectTransform>();
    fields.Check(_rect != nullptr, "RectTransform", "is missing from the object");
}

void UiElement::OnEnable()
{
    Ui().InvalidateOrder();
}

void UiElement::OnDisable()
{
    Ui().Forget(*this);
}

UiSystem& UiElement::Ui() const
{
    return GetEngine().GetUi();
}

} // namespace cellblock
