#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

#include <optional>

namespace cellblock
{

class Camera;

/// Trails a target and gives its pose and field of view to the main camera, which may be on the same object. Without a
/// target it stays wherever it is put, and it glides on from there when it gets one again. It shifts the camera's lens
/// so that the point where the target stands, at `Offset` from the camera, is seen halfway up the part of the screen
/// that the interface leaves open, and in the middle from left to right, wherever the camera is put.
class FollowCamera final : public Component
{
public:
    SceneObject* Follow = nullptr;

    /// Without one the camera keeps its rotation.
    SceneObject* LookAt = nullptr;
    float FieldOfView = 60;

    /// From the followed object, in world space.
    Vec3 Offset{0, 4.2f, -2.4f};

    /// How high above the followed object's feet the point lies that is framed in the middle.
    float FramedHeight = 0.25f;

    /// Something else that must be seen, from its foot up to its top and as far to either side.
    struct Kept
    {
        Vec3 Foot;
        Vec3 Top;
        float HalfWidth = 0;
    };

    /// The framing moves it out from under the interface where it can, as long as the target stays well inside the
    /// open part.
    std::optional<Kept> KeptInView;

    /// Seconds in which about two thirds of the way to the target are made up.
    float Damping = 0.12f;

    /// Moves on by `deltaTime` seconds. The engine calls it every frame.
    void Advance(float deltaTime);

    /// Goes to the target at once.
    void Snap();

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnStart() override { Snap(); }
    void OnDisable() override;

private:
    void Approach(float share);

    /// The lens shift that puts the framed point in the middle of the open part of the screen.
    Vec2 FramingShift(const Camera& camera) const;
};

} // namespace cellblock
