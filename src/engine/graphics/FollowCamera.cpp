#include "engine/graphics/FollowCamera.h"

#include "engine/Engine.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/GraphicsWorld.h"
#include "engine/scene/References.h"
#include "engine/ui/UiSystem.h"

namespace cellblock
{

namespace
{

Quat AimAlong(Vec3 direction)
{
    const float pitch = std::atan2(-direction.y, glm::length(OnFloor(direction)));
    return FromEuler(glm::degrees(Vec3(pitch, std::atan2(direction.x, direction.z), 0)));
}

} // namespace

void FollowCamera::Advance(float deltaTime)
{
    Approach(Damping > 0 ? 1 - std::exp(-deltaTime / Damping) : 1);
}

void FollowCamera::Snap()
{
    Approach(1);
}

void FollowCamera::Approach(float share)
{
    SceneObject& self = Object();
    if (Follow)
        self.SetPosition(glm::mix(self.Position(), Follow->Position() + Offset, share));
    if (LookAt)
        self.SetRotation(Slerp(self.Rotation(), AimAlong(LookAt->Position() - self.Position()), share));

    Camera* camera = GetEngine().Graphics().MainCamera();
    if (!camera)
        return;

    camera->FieldOfView = FieldOfView;
    if (!camera->Object().IsUnder(self))
    {
        camera->Object().SetPosition(self.Position());
        camera->Object().SetRotation(self.Rotation());
    }
    camera->Shift = glm::mix(camera->Shift, FramingShift(*camera), share);
}

Vec2 FollowCamera::FramingShift(const Camera& camera) const
{
    const Vec2 screen = GetEngine().GetScreen().Size;
    if (screen.x <= 0 || screen.y <= 0)
        return {};

    const Vec3 framed = Object().Position() - Offset + UP * FramedHeight;
    const Vec4 clip = camera.ViewProjection() * Vec4(framed, 1);
    if (clip.w <= 0)
        return camera.Shift;

    const Vec2 seenAt = Vec2(clip) / clip.w - camera.Shift;
    // Buttons at the sides come and go; were the view to slide sideways with them, the whole world would swing.
    const Vec2 wanted{0, GetEngine().GetUi().OpenPart().Center().y / screen.y * 2 - 1};
    return wanted - seenAt;
}

void FollowCamera::Describe(Fields& fields)
{
    fields.Optional("follow", Follow);
    fields.Optional("lookAt", LookAt);
    fields.Optional("fieldOfView", FieldOfView);
    fields.Optional("offset", Offset);
    fields.Optional("damping", Damping);
    fields.Optional("framedHeight", FramedHeight);
    fields.Check(FieldOfView > 0 && FieldOfView < 180, "fieldOfView", "expected an angle between 0 and 180");
}

void FollowCamera::OnEnable()
{
    GetEngine().Graphics().FollowCameras.push_back(this);
}

void FollowCamera::OnDisable()
{
    std::erase(GetEngine().Graphics().FollowCameras, this);
}

} // namespace cellblock
