/*
 * Moves an object towards a fixed offset from its target, turns it towards what it looks at and
 * passes the pose, field of view and lens shift to the main camera. Advance and Snap differ only
 * in the share of the way they hand to Approach. The shift is worked out last, from the camera's
 * new pose: it centres the target's place in the open part of the screen, then tries small moves
 * down and up if something else to be kept in view is covered.
 */
#include "engine/graphics/FollowCamera.h"

#include "engine/Engine.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/GraphicsWorld.h"
#include "engine/scene/References.h"
#include "engine/ui/Cover.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <limits>

namespace cellblock
{

namespace
{

/// How far the framing may move the target from the middle to keep something else in view: in steps of a share of the
/// open part's height, and never nearer its edges than this share.
constexpr int KEPT_STEPS = 6;
constexpr float KEPT_STEP = 0.05f;
constexpr float KEPT_MARGIN = 0.15f;

bool Overlap(const Rect& a, const Rect& b)
{
    return a.Min.x < b.Max().x && b.Min.x < a.Max().x && a.Min.y < b.Max().y && b.Min.y < a.Max().y;
}

Quat AimAlong(Vec3 direction)
{
    const float pitch = std::atan2(-direction.y, glm::length(OnFloor(direction)));
    return FromEuler(glm::degrees(Vec3(pitch, std::atan2(direction.x, direction.z), 0)));
}

} // namespace

void FollowCamera::Advance(float deltaTime)
{
    // The exponential makes the glide towards a still target independent of the frame rate: two
    // steps of 0.06 seconds leave as much of the way as one of 0.12. At the default damping that
    // longer step covers 1 - 1/e, about 63 percent.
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
    // Aimed from the position just set, not from the one before.
    if (LookAt)
        self.SetRotation(Slerp(self.Rotation(), AimAlong(LookAt->Position() - self.Position()), share));

    Camera* camera = GetEngine().Graphics().MainCamera();
    if (!camera)
        return;

    camera->FieldOfView = FieldOfView;
    // A camera on or under this object already moves with it.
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

    // Where the target would stand at exactly the offset, so the framing holds still while the
    // camera glides.
    const Vec3 framed = Object().Position() - Offset + UP * FramedHeight;
    const Vec4 clip = camera.ViewProjection() * Vec4(framed, 1);
    if (clip.w <= 0)
        return camera.Shift;

    // The projection already holds the present shift; if it were not taken off, it would be
    // counted twice.
    const Vec2 seenAt = Vec2(clip) / clip.w - camera.Shift;
    // Buttons at the sides come and go; were the view to slide sideways with them, the whole world would swing.
    const Rect open = GetEngine().GetUi().OpenPart();
    // From pixels to halves of the screen: an open part centred at 600 of 1000 pixels gives 0.2.
    const Vec2 wanted{0, open.Center().y / screen.y * 2 - 1};
    const Vec2 shift = wanted - seenAt;
    if (!KeptInView)
        return shift;

    // Where it is seen without the shift: the box around it from its foot to its top, as far as it reaches.
    Vec2 low(std::numeric_limits<float>::max());
    Vec2 high(std::numeric_limits<float>::lowest());
    for (const Vec3& end : {KeptInView->Foot, KeptInView->Top})
    {
        for (const Vec3& corner : {Vec3(-1, 0, -1), Vec3(-1, 0, 1), Vec3(1, 0, -1), Vec3(1, 0, 1)})
        {
            const Vec4 kept = camera.ViewProjection() * Vec4(end + corner * KeptInView->HalfWidth, 1);
            if (kept.w <= 0)
                return shift;
            low = glm::min(low, Vec2(kept) / kept.w - camera.Shift);
            high = glm::max(high, Vec2(kept) / kept.w - camera.Shift);
        }
    }
    const auto toPixel = [&screen](Vec2 ndc) { return (ndc + 1.0f) / 2.0f * screen; };
    const auto keptAt = [&](Vec2 tried) { return Rect{toPixel(low + tried), (high - low) / 2.0f * screen}; };
    const auto isHidden = [&](Vec2 tried) {
        const Rect box = keptAt(tried);
        return std::ranges::any_of(GetEngine().GetUi().WorldCovers(),
                                   [&](const Cover* cover) { return Overlap(cover->UiRect().WorldRect(), box); });
    };
    const Rect onScreen{{0, 0}, screen};
    // The plain framing stands unless the box is wholly on screen and covered.
    if (const Rect box = keptAt(shift);
        !onScreen.Contains(box.Min) || !onScreen.Contains(box.Max()) || !isHidden(shift))
        return shift;

    const Rect well{open.Min + open.Size * KEPT_MARGIN, open.Size * (1 - 2 * KEPT_MARGIN)};
    for (int step = 1; step <= KEPT_STEPS; ++step)
    {
        for (const float sign : {-1.0f, 1.0f})
        {
            // With 800 of 1000 pixels open, a step is 0.08, or 40 pixels; down is tried before up,
            // and near before far.
            const Vec2 tried = shift + Vec2(0, sign * step * KEPT_STEP * open.Size.y / screen.y * 2);
            if (well.Contains(toPixel(seenAt + tried)) && !isHidden(tried))
                return tried;
        }
    }
    // No free place within the steps: the framing of the target comes first.
    return shift;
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
