#include "game/ui_framework/TargetArrow.h"

#include "engine/Engine.h"
#include "engine/graphics/FollowCamera.h"
#include "engine/graphics/GraphicsWorld.h"
#include "engine/scene/SceneObject.h"
#include "game/ui_framework/CustomTutorialTarget.h"

namespace cellblock
{

namespace
{

/// What the arrow points at, a zone's ring or a station's front, reaches about this far to either side of it.
constexpr float POINTED_HALF_WIDTH = 0.25f;

} // namespace

void TargetArrow::Show(const SceneObject& target, Vec3 offset)
{
    if (const auto* marker = IsZero(offset) ? target.GetComponentInChildren<CustomTutorialTarget>() : nullptr)
        offset = marker->Offset();
    GuideArrow::Show(target, offset);
    LookAt(target.Position() + offset);
}

void TargetArrow::SetVisible(bool visible)
{
    Object().SetActive(visible);
    if (!visible)
        KeepInView(std::nullopt);
}

void TargetArrow::LookAt(Vec3 point)
{
    Object().SetPosition(point);
    if (State() == ArrowState::Show && Target())
        KeepInView(FollowCamera::Kept{Vec3(point.x, Target()->Position().y, point.z), point, POINTED_HALF_WIDTH});
}

// What the arrow points at is kept out from under the interface, as far as the camera can while it frames the officer.
void TargetArrow::KeepInView(std::optional<FollowCamera::Kept> kept)
{
    for (FollowCamera* camera : GetEngine().Graphics().FollowCameras)
        camera->KeptInView = kept;
}

} // namespace cellblock
