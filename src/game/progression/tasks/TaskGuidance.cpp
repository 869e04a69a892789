#include "game/progression/tasks/TaskSystem.h"

#include "engine/scene/SceneObject.h"
#include "game/core/InvokeSystem.h"
#include "game/core/Lists.h"
#include "game/core/TaskTargetPoint.h"
#include "game/progression/GameCamera.h"
#include "game/stations/base/BasePointView.h"
#include "game/stations/base/InteractiveView.h"
#include "game/stations/cells/BasePrisonCell.h"
#include "game/ui_framework/TargetArrow.h"
#include "game/ui_framework/WindowsSystem.h"
#include "game/units/UnitFactory.h"
#include "game/units/prisoners/AIUnit.h"

namespace cellblock
{

namespace
{

constexpr Vec3 ARROW_OFFSET{0, 0.5f, 0};

/// From a thing to where the camera stands to show it.
constexpr Vec3 CAMERA_OFFSET{0, 0, -2};
constexpr float LOOK_TIME = 2;
constexpr float ARROW_TIME = 5;

bool IsDoneAtOneSpot(GameEvents type)
{
    return type == GameEvents::BuyPoint || type == GameEvents::BuyUpgrade || type == GameEvents::ServeCriminal;
}

} // namespace

void TaskSystem::FollowTask(GameTask& task)
{
    _followingTask = task.shared_from_this();
    _windows->CloseAllWindows();

    if (task.Type() == GameEvents::AppeasedPrisoner)
        return ShowAngryPrisoner();

    // Once he leads the VIP, the way is to the cell that takes him, not back to where VIPs wait.
    if (task.Type() == GameEvents::VipInCell && ShowVipsCell())
        return;

    if (const TaskTargetPoint* point = task.TargetPoint())
    {
        if (IsDoneAtOneSpot(task.Type()))
            PointAt(point->Object());
        _camera->TutorialMoveTo(*point->CameraPoint, LOOK_TIME);
    }
    else if (task.Type() == GameEvents::BuyPoint)
    {
        ShowBuyable(task.Config().PointType);
    }
}

void TaskSystem::ShowBuyable(PointType type)
{
    if (const BasePointView* station = FindBuyable(type))
    {
        PointAt(station->Object());
        _camera->TutorialMoveTo(station->Object().Position() + CAMERA_OFFSET, LOOK_TIME);
    }
}

void TaskSystem::ShowAngryPrisoner()
{
    if (const AIUnit* angry = FirstValue(_units->GetAngryPrisoners()))
        _camera->TutorialMoveTo(angry->Object().Position() + CAMERA_OFFSET, LOOK_TIME);
}

bool TaskSystem::ShowVipsCell()
{
    const AIUnit* vip = _units->GetLedVip();
    BasePrisonCell* cell = vip ? BasePrisonCell::FindFor(*_points, vip->Skin, vip->Object().Position()) : nullptr;
    if (!cell)
        return false;

    // The tutorial may point at it already, and keeps pointing after the look.
    SceneObject& entry = cell->EntryZone().Object();
    if (_targetArrow->Target() != &entry)
        PointAt(entry);
    _camera->TutorialMoveTo(cell->Object().Position() + CAMERA_OFFSET, LOOK_TIME);
    return true;
}

void TaskSystem::PointAt(SceneObject& target)
{
    _pointedAt = &target;
    _targetArrow->Show(target, ARROW_OFFSET);
    _invoke->CancelInvoke({this, &TaskSystem::HideArrow});
    _invoke->StartInvoke({this, &TaskSystem::HideArrow}, ARROW_TIME);
}

// The tutorial may have taken the arrow over meanwhile.
void TaskSystem::HideArrow()
{
    if (_targetArrow->Target() != _pointedAt)
        return;

    _targetArrow->Hide();
    _targetArrow->Clear();
}

} // namespace cellblock
