#pragma once

#include "engine/ui/UiElement.h"

namespace cellblock
{

/// A joystick that appears where its rectangle is touched.
class FloatingJoystick final : public UiElement
{
public:
    /// At most 1 long, y up; zero at rest and within the dead zone.
    Vec2 Direction() const { return _direction; }
    float DeadZone() const { return _deadZone; }

    /// Puts it to rest until the next press.
    void HideBackground();

    bool TakesPointer() const override { return true; }
    void OnPress(Vec2 point) override;
    void OnDrag(Vec2 point) override;
    void OnRelease(bool) override { HideBackground(); }
    void Describe(Fields& fields) override;
    void OnDisable() override;

private:
    RectTransform* _background = nullptr;
    RectTransform* _handle = nullptr;

    /// How far the handle goes, and the part of that in which it counts as centred.
    float _range = 100;
    float _deadZone = 0.1f;
    Vec2 _direction;
};

} // namespace cellblock
