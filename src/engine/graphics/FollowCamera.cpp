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

/// What a move of the framing for the watched things costs, in shares of a thing still hidden: for each step off the
/// middle, and for going elsewhere than the last time; and how many steps it may take.
constexpr float WATCHED_STEP_COST = 0.05f;
constexpr int WATCHED_STEPS = 3;
constexpr float WATCHED_CHANGE_COST = 0.1f;

bool Overlaps(const Rect& a, const Rect& b)
{
    return a.Min.x < b.Max().x && b.Min.x < a.Max().x && a.Min.y < b.Max().y && b.Min.y < a.Max().y;
}

Rect Overlap(const Rect& a, const Rect& b)
{
    const Vec2 min = glm::max(a.Min, b.Min);
    return {min, glm::max(glm::min(a.Max(), b.Max()) - min, Vec2(0))};
}

float Area(const Rect& rect)
{
    return rect.Size.x * rect.Size.y;
}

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

std::optional<Rect> FollowCamera::SeenUnshifted(const Camera& camera, const Kept& kept) const
{
    const Vec2 screen = GetEngine().GetScreen().Size;
    Vec2 low(std::numeric_limits<float>::max());
    Vec2 high(std::numeric_limits<float>::lowest());
    for (const Vec3& end : {kept.Foot, kept.Top})
    {
        for (const Vec3& corner : {Vec3(-1, 0, -1), Vec3(-1, 0, 1), Vec3(1, 0, -1), Vec3(1, 0, 1)})
        {
            const Vec4 clip = camera.ViewProjection() * Vec4(end + corner * kept.HalfWidth, 1);
            if (clip.w <= 0)
                return std::nullopt;
            low = glm::min(low, Vec2(clip) / clip.w - camera.Shift);
            high = glm::max(high, Vec2(clip) / clip.w - camera.Shift);
        }
    }
    return Rect{(low + 1.0f) / 2.0f * screen, (high - low) / 2.0f * screen};
}

Vec2 FollowCamera::FramingShift(const Camera& camera)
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
    const Rect open = GetEngine().GetUi().OpenPart();
    const Vec2 wanted{0, open.Center().y / screen.y * 2 - 1};
    const Vec2 shift = wanted - seenAt;

    const auto toPixel = [&screen](Vec2 ndc) { return (ndc + 1.0f) / 2.0f * screen; };
    const Rect onScreen{{0, 0}, screen};
    const auto isOnScreen = [&onScreen](const Rect& box) {
        return onScreen.Contains(box.Min) && onScreen.Contains(box.Max());
    };
    const auto isHidden = [this](const Rect& box) {
        return std::ranges::any_of(GetEngine().GetUi().WorldCovers(),
                                   [&](const Cover* cover) { return Overlaps(cover->UiRect().WorldRect(), box); });
    };
    const Rect well{open.Min + open.Size * KEPT_MARGIN, open.Size * (1 - 2 * KEPT_MARGIN)};
    const auto tried = [&](int step) { return shift + Vec2(0, step * KEPT_STEP * open.Size.y / screen.y * 2); };
    const auto isTargetWell = [&](int step) { return well.Contains(toPixel(seenAt + tried(step))); };
    const auto moved = [&](const Rect& box, int step) { return Rect{box.Min + tried(step) / 2.0f * screen, box.Size}; };

    if (KeptInView)
    {
        _watchedStep = 0;
        const std::optional<Rect> kept = SeenUnshifted(camera, *KeptInView);
        if (!kept || !isOnScreen(moved(*kept, 0)) || !isHidden(moved(*kept, 0)))
            return shift;
        for (int step = 1; step <= KEPT_STEPS; ++step)
        {
            for (const int sign : {-1, 1})
            {
                if (isTargetWell(sign * step) && !isHidden(moved(*kept, sign * step)))
                    return tried(sign * step);
            }
        }
        return shift;
    }

    // What is looked for: what shows on the screen framed in the middle, if only in part. A move is worth what it
    // brings out from under the interface and onto the screen, less a little for each step off the middle, and a little
    // more for leaving the last, so that the view neither hops nor strays for a trifle.
    std::vector<Rect>& looked = _looked;
    looked.clear();
    bool isAnyHidden = false;
    for (const Kept& watched : Watched)
    {
        const std::optional<Rect> box = SeenUnshifted(camera, watched);
        if (!box || Area(Overlap(moved(*box, 0), onScreen)) <= 0)
            continue;
        isAnyHidden = isAnyHidden || isHidden(moved(*box, 0)) || !isOnScreen(moved(*box, 0));
        looked.push_back(*box);
    }
    const auto cost = [&](int step) {
        float missed = 0;
        for (const Rect& box : looked)
        {
            const Rect seen = Overlap(moved(box, step), onScreen);
            float shown = Area(seen);
            for (const Cover* cover : GetEngine().GetUi().WorldCovers())
                shown -= Area(Overlap(seen, cover->UiRect().WorldRect()));
            missed += 1 - std::max(shown, 0.0f) / std::max(Area(box), 1.0f);
        }
        return missed + WATCHED_STEP_COST * std::abs(step) + (step == _watchedStep ? 0 : WATCHED_CHANGE_COST);
    };
    int best = 0;
    float lowest = cost(0);
    for (int step = -WATCHED_STEPS; step <= WATCHED_STEPS && isAnyHidden; ++step)
    {
        if (const float price = step == 0 || !isTargetWell(step) ? lowest : cost(step); price < lowest)
            std::tie(best, lowest) = std::pair(step, price);
    }
    _watchedStep = best;
    return tried(best);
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
