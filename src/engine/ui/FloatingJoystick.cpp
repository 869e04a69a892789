/*
 * Turns a touch into a direction: a press shows the background at that point, drags move the
 * handle, and release or disabling resets both.
 */
#include "engine/ui/FloatingJoystick.h"

#include "engine/scene/References.h"
#include "engine/ui/RectTransform.h"

namespace cellblock
{

void FloatingJoystick::HideBackground()
{
    _direction = {};
    _handle->SetAnchoredPosition({});
    SetActive(_background, false);
}

void FloatingJoystick::OnPress(Vec2 point)
{
    _background->Object().SetPosition({point, 0});
    SetActive(_background, true);
}

void FloatingJoystick::OnDrag(Vec2 point)
{
    // Once hidden in mid-drag, it ignores the pointer until the next press.
    if (!_background->Object().IsActiveSelf())
        return;

    const Vec2 pull = Vec2(_background->Object().ToLocal({point, 0})) / _range;
    const float length = glm::length(pull);
    // With a range of 100, a pull of 150 is cut to 1. Shorter pulls are divided by 1, which also
    // spares a zero pull a division by zero.
    const Vec2 deflection = pull / std::max(length, 1.0f);
    _handle->SetAnchoredPosition(deflection * _range);
    _direction = length > _deadZone ? deflection : Vec2();
}

void FloatingJoystick::Describe(Fields& fields)
{
    UiElement::Describe(fields);
    fields.Required("background", _background);
    fields.Required("handle", _handle);
    fields.Optional("range", _range);
    fields.Optional("deadZone", _deadZone);
    fields.Check(_range > 0, "range", "must be above 0");
}

void FloatingJoystick::OnDisable()
{
    UiElement::OnDisable();
    HideBackground();
}

} // namespace cellblock
