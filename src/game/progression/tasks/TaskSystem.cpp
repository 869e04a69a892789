/*
 * Picks the next row of the balance for the current level, runs it as a GameTask, and passes game
 * events on to it. Nothing starts until a level is loaded, since the rows are chosen by its
 * region; the first load triggers reading the save, which comes back through LoadFromSave. A
 * task's own events lead back here, where they can start tutorial parts. Finishing a task doesn't
 * replace it: ClearTasks drops it and starts the next one.
 */
#include "game/progression/tasks/TaskSystem.h"

#include "game/core/AppEventProvider.h"
#include "game/core/GameSystem.h"
#include "game/core/LevelSystem.h"
#include "game/core/LevelView.h"
#include "game/core/PrettyPrint.h"
#include "game/core/balance/BalanceConfig.h"
#include "game/core/save/ISaveSystem.h"
#include "game/progression/RankSystem.h"
#include "game/progression/UpgradePlayerSystem.h"
#include "game/progression/tutorial/TutorialSystem.h"
#include "game/stations/base/BasePointView.h"
#include "game/stations/base/PointsFactory.h"
#include "game/units/staff/AIPoliceSystem.h"

#include <algorithm>

namespace cellblock
{

namespace
{

constexpr int TUTORIAL_ID = 1;
constexpr GameParamType CASHIERS[] = {GameParamType::CashierRoom1, GameParamType::CashierRoom2,
                                      GameParamType::CashierRoom3, GameParamType::CashierRoom4};

} // namespace

void TaskSystem::Init()
{
    _lastTaskId = 0;
    _levels->OnLoadedLevel.Add(this, &TaskSystem::OnLevelLoaded);
}

void TaskSystem::LoadFromSave(int lastTaskId, std::span<const TaskData> taskDatas)
{
    _lastTaskId = lastTaskId;
    ClearTasks();

    // The loop runs over a copy, because handlers of a restored task may clear the list; the
    // copied pointers also keep the tasks alive meanwhile.
    for (const std::shared_ptr<GameTask>& task : std::vector(_tasks))
    {
        const auto data = std::ranges::find(taskDatas, task->ID(), &TaskData::Id);
        if (data == taskDatas.end() || data->Id == 0)
            continue;

        // The claim is marked before the count is restored, since completing the task raises
        // OnCompleted, and a handler that tries to claim must not be paid again.
        if (data->Finished)
            task->MarkClaimed();
        // A saved count of 5 out of 5 completes the task anew and so runs its ActionCompleted
        // again. Finish has to come after this, as a finished task would ignore the count.
        task->Increment(data->CurrentCount);
        if (data->Finished)
            task->Finish();
    }

    // The interface moves on from a finished task only if it was showing it.
    if (!_tasks.empty() && !GetTaskForUI())
        ClearTasks();
    UpdateEvent.Raise();
}

GameTask* TaskSystem::GetTaskForUI() const
{
    const auto task = std::ranges::find(_tasks, false, &GameTask::IsFinished);
    return task == _tasks.end() ? nullptr : task->get();
}

void TaskSystem::OnTaskAction(GameEvents eventType, EventArgs parameters)
{
    // NOLINTNEXTLINE(modernize-loop-convert): a task's handlers may clear the list and start the next.
    for (std::size_t i = 0; i < _tasks.size(); ++i)
    {
        if (_tasks[i]->Type() == eventType)
            _tasks[i]->Process(parameters);
    }
    UpdateEvent.Raise();
}

bool TaskSystem::TryClaim(GameTask& task)
{
    if (!task.IsCompleted() || task.IsClaimed() || _ranks->IsRankUpPending())
        return false;

    // Marked before paying, so that whatever reacts to the currency or experience can't claim a
    // second time. From here on only the row is used, which belongs to the balance and outlives
    // the task.
    task.MarkClaimed();
    const TaskConfig& config = task.Config();
    if (config.Reward)
        _game->AddCurrency(config.Reward->Type, config.Reward->Amount, SoftReceivedPlace::task);
    if (config.Exp > 0)
        _game->AddExp(config.Exp);
    return true;
}

void TaskSystem::ClearTasks()
{
    _tasks.clear();
    RunTasks();
}

void TaskSystem::OnLevelLoaded()
{
    // The save is read for the first loaded level only.
    _levels->OnLoadedLevel.Remove(this, &TaskSystem::OnLevelLoaded);
    _save->LoadTasksData();
}

void TaskSystem::RunTasks()
{
    const LevelView& level = *_levels->CurrentLevel();
    // The first matching row in table order wins: with `_lastTaskId` at 4, a row of this region
    // needs an ID of 5 or more. The current level must exist by now.
    const auto row = std::ranges::find_if(_balance->Tasks, [&](const TaskConfig& config) {
        return config.Region == level.Id() && config.ID > _lastTaskId;
    });
    if (row != _balance->Tasks.end())
    {
        const auto task = std::make_shared<GameTask>(*row, level.TaskTargetPoints(), *_print);
        task->OnCompleted.Add(this, &TaskSystem::OnCompleteTask);
        task->OnFinished.Add(this, &TaskSystem::OnFinishedTask);
        RunTaskAction(row->ActionStart);

        ++_lastTaskId;
        _tasks.push_back(task);
        // This comes after the task is listed and its handlers are added, so a task completed at
        // once is reported like any other.
        if (IsAlreadyMet(*task))
            task->Increment(1);
    }
    UpdateEvent.Raise();
}

void TaskSystem::RunTaskAction(TaskAction action)
{
    // The action's numeric value is passed on to the tutorial, so the order and the values of
    // TaskAction matter; anything below RunTutorialPart2 starts nothing.
    if (action >= TaskAction::RunTutorialPart2)
        _tutorial->StartTutorial(TUTORIAL_ID, static_cast<int>(action), 1);
}

void TaskSystem::OnCompleteTask(GameTask& task)
{
    RunTaskAction(task.Config().ActionCompleted);
    UpdateEvent.Raise();
}

void TaskSystem::OnFinishedTask(GameTask& task)
{
    // Daily quests run no finish action, send no TaskFinished event and keep their handlers.
    if (task.Config().Class == TaskClass::DailyQuest)
        return;

    RunTaskAction(task.Config().ActionFinish);
    task.OnCompleted.RemoveAll(this);
    task.OnFinished.RemoveAll(this);
    _eventProvider->TriggerEvent(GameEvents::TaskFinished, {task.ID()});
    UpdateEvent.Raise();
}

// Whether nothing is left that the player could do for the task.
bool TaskSystem::IsAlreadyMet(const GameTask& task) const
{
    const TaskConfig& config = task.Config();
    const int number = task.GetParam1();
    switch (task.Type())
    {
    case GameEvents::BuyPoint: {
        // Without a place number the task is met as soon as no station of the type can be bought.
        if (number <= 0)
            return !FindBuyable(config.PointType);
        const BasePointView* station = _points->GetPointByPlaceId(config.PointType, number);
        return station && station->IsBought();
    }
    case GameEvents::BuyUpgrade:
        return _playerUpgrades->IsCap(config.ParamType) || _police->IsCap(config.ParamType);
    case GameEvents::ServeCriminal:
        // Room numbers start at 1: number 2 looks at CashierRoom2, at index 1. Numbers outside 1
        // to 4 are never met.
        return number >= 1 && number <= std::ssize(CASHIERS) && _police->IsCap(CASHIERS[number - 1]);
    default:
        return false;
    }
}

BasePointView* TaskSystem::FindBuyable(PointType type) const
{
    return _points->FindPoint(type,
                              [](const BasePointView& point) { return !point.IsBought() && point.ExpandIsBought(); });
}

} // namespace cellblock
