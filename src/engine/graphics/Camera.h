#pragma once

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace cellblock
{

struct Ray
{
    Vec3 Origin;
    Vec3 Direction;
};

/// Looks along its object's forward axis. The first one enabled is the one the scene is drawn with.
class Camera final : public Component
{
public:
    /// Vertical, in degrees. A window narrower than a phone widens it, so that nothing is cut off at the sides.
    float FieldOfView = 60;
    Color Background{0.53f, 0.86f, 0.33f};

    /// Where on the screen the middle of the view falls, from the screen's middle, in halves of the screen. The lens
    /// is shifted, not turned: the camera sees from the same place along the same axis.
    Vec2 Shift{0, 0};

    Mat4 View() const;
    Mat4 Projection() const;
    Mat4 ViewProjection() const { return Projection() * View(); }

    /// Pixels from the lower left corner; z is the distance ahead of the camera, negative behind it.
    Vec3 WorldToScreen(Vec3 point) const;
    Ray ScreenToRay(Vec2 pixel) const;

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace cellblock
