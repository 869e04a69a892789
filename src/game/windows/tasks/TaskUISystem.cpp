/*
 * Hands the HUD card one task at a time and runs two timers for the hint finger. The first task
 * update either starts the sequence or waits for the FirstTask flag; from then on GetTask shows a
 * task, and TaskFinished clears the list and calls GetTask again after a delay. An untouched task
 * brings the finger, and a press or completion sends it away and restarts the wait.
 */
#include "game/windows/tasks/TaskUISystem.h"

#include "game/core/GameFlags.h"
#include "game/core/GameProgressFactory.h"
#include "game/core/InvokeSystem.h"
#include "game/core/SceneData.h"
#include "game/progression/tasks/TaskSystem.h"
#include "game/ui_framework/TutorialArrow.h"
#include "game/ui_framework/WindowsSystem.h"
#include "game/windows/tasks/TaskListItem.h"
#include "game/windows/upgrades/UpgradePoliceWindow.h"

namespace cellblock
{

namespace
{

constexpr float FINGER_DELAY = 10;
constexpr float FINGER_TIME = 5;
// As long as the card takes to shrink in TaskListItem.
constexpr float NEXT_TASK_DELAY = 0.5f;

} // namespace

// The timers are made in the initializer list through _progresses, which works because the
// injected members are declared before them.
TaskUISystem::TaskUISystem(TaskListItem& item, Container& container)
    : Injectable(container), _task(item),
      _softTutorialProgress(CreateTimer(GameParamType::Timer, FINGER_DELAY, {this, &TaskUISystem::ShowSoftTutorial})),
      _softTutorialHideProgress(CreateTimer(GameParamType::None, FINGER_TIME, {this, &TaskUISystem::OnTaskPressed}))
{
    _task.ButtonPressed.Add(this, &TaskUISystem::OnTaskPressed);
    _tasks->UpdateEvent.Add(this, &TaskUISystem::OnTasksUpdate);
    _task.Init();
    _task.Hide();
}

GameProgress& TaskUISystem::CreateTimer(GameParamType type, float seconds, Action completed)
{
    GameProgress& timer = _progresses->CreateProgress(*this, type, seconds, false);
    timer.CompletedEvent.Add(std::move(completed));
    // Handed out paused, so that no finger can come before GetTask has shown a task.
    return timer.Pause();
}

void TaskUISystem::OnTasksUpdate()
{
    // Only the first update matters; later tasks come through TaskFinished.
    _tasks->UpdateEvent.Remove(this, &TaskUISystem::OnTasksUpdate);
    if (_flags->Has(GameFlag::FirstTask) || _flags->Has(GameFlag::TutorialFinished))
    {
        // Finishing the tutorial counts as having reached the first task, so the flag is made up
        // for here.
        _flags->Set(GameFlag::FirstTask);
        GetTask();
    }
    else
    {
        _flags->FlagChange.Add(this, &TaskUISystem::OnFlagChange);
    }
}

void TaskUISystem::OnFlagChange(GameFlag flag, bool)
{
    if (flag != GameFlag::FirstTask)
        return;

    _flags->FlagChange.Remove(this, &TaskUISystem::OnFlagChange);
    GetTask();
}

void TaskUISystem::GetTask()
{
    GameTask* task = _tasks->GetTaskForUI();
    if (!task)
    {
        _task.Hide();
        // With no task there is nothing to point at, so the wait stops too.
        _softTutorialProgress.Pause();
        return;
    }

    _task.SetTask(*task);
    _task.Show();
    task->OnCompleted.AddOnce(this, &TaskUISystem::TaskCompleted);
    task->OnFinished.AddOnce(this, &TaskUISystem::TaskFinished);
    task->OnUpdate.AddOnce(this, &TaskUISystem::TaskUpdate);
    _softTutorialProgress.Reset();
}

void TaskUISystem::TaskCompleted(GameTask& task)
{
    OnTaskPressed();
    task.OnUpdate.Remove(this, &TaskUISystem::TaskUpdate);
    task.OnCompleted.Remove(this, &TaskUISystem::TaskCompleted);
    // The card begins its claim from this redraw.
    _task.Redraw();
}

void TaskUISystem::TaskFinished(GameTask& task)
{
    task.OnFinished.Remove(this, &TaskUISystem::TaskFinished);
    _tasks->ClearTasks();
    _invoke->StartInvoke({this, &TaskUISystem::GetTask}, NEXT_TASK_DELAY);
}

void TaskUISystem::TaskUpdate()
{
    _task.Redraw();
}

// Also the end of the hide timer: after 5 seconds on show the finger goes and the 10 second wait
// begins anew. The hide timer is left rewound and paused for the next time.
void TaskUISystem::OnTaskPressed()
{
    HideSoftTutorial();
    _softTutorialProgress.Reset();
    _softTutorialHideProgress.Reset().Pause();
}

// There is only one finger, and the tutorial's use of it comes first.

void TaskUISystem::ShowSoftTutorial()
{
    TutorialArrow* finger = _sceneData->Arrow();
    const auto* upgradeWindow = _windows->GetWindow<UpgradePoliceWindow>();
    if (!finger || finger->Object().IsActiveInHierarchy() || (upgradeWindow && !upgradeWindow->IsClosed()))
    {
        // The finger is missing or in use, or the upgrade window is open: try again after another
        // full wait.
        _softTutorialProgress.Reset();
        return;
    }

    finger->Show(_task.UiRect());
    _softTutorialHideProgress.Play();
}

void TaskUISystem::HideSoftTutorial()
{
    // Hides the finger only while it hangs on this card, so that one shown elsewhere by the
    // tutorial stays.
    if (TutorialArrow* finger = _sceneData->Arrow(); finger && finger->Object().Parent() == &_task.Object())
        finger->Hide();
}

} // namespace cellblock
