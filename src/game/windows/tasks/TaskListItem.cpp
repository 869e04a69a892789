/*
 * Shows a task and runs its claim as a chain of delayed calls. Redraw starts the chain once the
 * task is completed: the claim panel slides out, CheckTaskCompleted claims and sends the reward
 * icons, EndClaim slides the panel back and FinishTask finishes the task and shrinks the card.
 * Without waiting for a pending rank-up this takes 0.5 + 1 + 0.5 = 2 seconds.
 */
#include "game/windows/tasks/TaskListItem.h"

#include "engine/graphics/Camera.h"
#include "engine/scene/References.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/InvokeSystem.h"
#include "game/core/PrettyPrint.h"
#include "game/progression/GameCamera.h"
#include "game/progression/tasks/TaskSystem.h"
#include "game/ui_framework/BaseButton.h"
#include "game/ui_framework/IPlayerStatus.h"
#include "game/ui_framework/UIFactory.h"

namespace cellblock
{

namespace
{

/// Every movement of the card takes this long.
constexpr float STEP_TIME = 0.5f;

// Measured from the panel's resting place at 0, to which Reset and HideClaimObject return it.
constexpr float CLAIM_Y = -60;
constexpr float CLAIM_HOLD_TIME = 1;

} // namespace

void TaskListItem::Init()
{
    _taskButton->SetCallback({this, &TaskListItem::FollowTask});
}

void TaskListItem::SetTask(GameTask& task)
{
    // Setting the same task again leaves a running claim and the bar alone; another task starts
    // with the panel in and the bar empty.
    if (&task != _task.get())
    {
        // The earlier task may have been finished before its claim began.
        _invoke->CancelInvoke({this, &TaskListItem::CheckTaskCompleted}, true);
        _isClaiming = false;
        Reset();
        _progress->SetFillAmount(0);
    }
    // The task must already be owned by a shared_ptr. Holding a share keeps it alive for the
    // delayed steps of the claim.
    _task = task.shared_from_this();
    _icon->SetSprite(task.Config().Icon);
    Redraw();
}

void TaskListItem::Show()
{
    // A shrink still running from Hide would fight the growth, so it is stopped before the scale
    // is set to 0.
    Tweens().Kill(Object());
    Object().SetLocalScale(Vec3(0));
    Tweens().Scale(Object(), Vec3(1), STEP_TIME).SetEase(Ease::OutBack);
}

void TaskListItem::Hide()
{
    Tweens().Kill(Object());
    Tweens().Scale(Object(), Vec3(0), STEP_TIME).SetEase(Ease::InBack);
}

void TaskListItem::Redraw()
{
    if (!_task)
        return;

    // The flag is set only when the task is completed, as the exchange is not reached otherwise.
    // Later redraws, including the one in FinishTask, then can't start a second claim.
    if (_task->IsCompleted() && !std::exchange(_isClaiming, true))
    {
        ShowClaimObject(STEP_TIME);
        _invoke->StartInvoke({this, &TaskListItem::CheckTaskCompleted}, STEP_TIME);
    }
    _taskText->SetText(_task->GetTaskText());
    UpdateProgress(*_task);
}

void TaskListItem::FollowTask()
{
    if (!_task)
        return;

    _taskSystem->FollowTask(*_task);
    ButtonPressed.Raise();
}

void TaskListItem::ShowClaimObject(float time)
{
    SlideClaimObject(CLAIM_Y, time);
}

void TaskListItem::HideClaimObject(float time)
{
    SlideClaimObject(0, time);
}

void TaskListItem::Reset()
{
    Tweens().Kill(_claimObject->Object());
    _claimObject->SetAnchoredPosition({_claimObject->AnchoredPosition().x, 0});
}

void TaskListItem::Describe(Fields& fields)
{
    fields.Required("_progress", _progress);
    fields.Required("_taskText", _taskText);
    fields.Required("_progressText", _progressText);
    fields.Required("_icon", _icon);
    fields.Required("_taskButton", _taskButton);
    fields.Required("_claimObject", _claimObject);
}

void TaskListItem::UpdateProgress(const GameTask& task)
{
    // Stops the earlier fill, so that quick updates don't leave two tweens on one bar.
    Tweens().Kill(*_progress);
    _progress->FillTo(task.Progress(), STEP_TIME);
    _progressText->SetText(_print->ToFormattedString(task.CurrentCount()) + "/" +
                           _print->ToFormattedString(task.NeedCount()));
}

void TaskListItem::SlideClaimObject(float y, float time)
{
    Tweens().Kill(_claimObject->Object());
    _claimObject->MoveTo(Axis::Y, y, time);
}

void TaskListItem::CheckTaskCompleted()
{
    // The task may have been claimed elsewhere during the delay, and must not be paid again.
    if (_task->IsFinished() || _task->IsClaimed())
        return;
    if (!_task->IsCompleted())
        return _taskSystem->FollowTask(*_task);

    if (_taskSystem->TryClaim(*_task))
    {
        SendRewardIcons();
        _invoke->StartInvoke({this, &TaskListItem::EndClaim}, CLAIM_HOLD_TIME);
    }
    else
    {
        _invoke->StartInvoke({this, &TaskListItem::CheckTaskCompleted}, STEP_TIME); // A rank-up is pending.
    }
}

void TaskListItem::SendRewardIcons()
{
    const TaskConfig& config = _task->Config();
    // The reward rises from the middle of the card, and the experience from the player's place on
    // the screen. Either may be absent.
    if (config.Reward)
        _uiFactory->SpawnResourceBubble(config.Reward->Type, config.Reward->Amount, UiRect().WorldCenter());
    if (config.Exp > 0)
    {
        _uiFactory->SpawnResourceBubble(GameParamType::Exp, static_cast<float>(config.Exp),
                                        _gameCamera->SceneCam().WorldToScreen(_player->PlayerPosition()));
    }
}

void TaskListItem::EndClaim()
{
    HideClaimObject(STEP_TIME);
    _invoke->StartInvoke({this, &TaskListItem::FinishTask}, STEP_TIME);
}

void TaskListItem::FinishTask()
{
    // Finish is called only on a task that is claimed and not yet finished.
    if (_task->IsClaimed() && !_task->IsFinished())
        _task->Finish();
    Redraw();
    Hide();
}

} // namespace cellblock
