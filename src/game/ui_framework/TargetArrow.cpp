#include "game/ui_framework/TargetArrow.h"

#include "engine/scene/SceneObject.h"
#include "game/ui_framework/CustomTutorialTarget.h"

namespace cellblock
{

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
}

void TargetArrow::LookAt(Vec3 point)
{
    Object().SetPosition(point);
}

} // namespace cellblock
