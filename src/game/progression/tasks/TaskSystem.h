#pragma once

#include "engine/container/Injectable.h"
#include "game/core/save/TaskData.h"
#include "game/progression/tasks/GameTask.h"

#include <vector>

namespace cellblock
{

class AIPoliceSystem;
class AppEventProvider;
class BasePointView;
class GameCamera;
class GameSystem;
class ISaveSystem;
class InvokeSystem;
class LevelSystem;
class PointsFactory;
class RankSystem;
class SceneObject;
class TargetArrow;
class TutorialSystem;
class UnitFactory;
class UpgradePlayerSystem;
class WindowsSystem;
struct BalanceConfig;

/// Runs the level's tasks one at a time, pays them, lets them start parts of the tutorial, and shows the way to them.
class TaskSystem final : public Injectable
{
public:
    /// The list of tasks, or a task in it, has changed.
    Event<> UpdateEvent;

    using Injectable::Injectable;

    void Init();
    void LoadFromSave(int lastTaskId, std::span<const TaskData> taskDatas);

    const std::vector<std::shared_ptr<GameTask>>& Tasks() const { return _tasks; }

    /// How many tasks have been started.
    int LastTaskId() const { return _lastTaskId; }

    /// The first task that is not finished; null if there is none.
    GameTask* GetTaskForUI() const;

    void OnTaskAction(GameEvents eventType, EventArgs parameters);

    /// Pays a completed task's reward and experience, once; from then on it is saved as finished. It pays nothing and
    /// gives false while a rank-up is pending, which would erase the experience.
    bool TryClaim(GameTask& task);

    /// Drops the current task and starts the next.
    void ClearTasks();

    /// Closes the windows and shows where the task is to be done.
    void FollowTask(GameTask& task);
    GameTask* FollowingTask() const { return _followingTask.get(); }
    void ClearFollowingTask() { _followingTask.reset(); }

private:
    void OnLevelLoaded();
    void RunTasks();
    void RunTaskAction(TaskAction action);
    void OnCompleteTask(GameTask& task);
    void OnFinishedTask(GameTask& task);
    bool IsAlreadyMet(const GameTask& task) const;
    BasePointView* FindBuyable(PointType type) const;

    void ShowBuyable(PointType type);
    void ShowAngryPrisoner();
    bool ShowVipsCell();
    void PointAt(SceneObject& target);
    void HideArrow();

    Inject<LevelSystem> _levels{this};
    Inject<BalanceConfig> _balance{this};
    Inject<TutorialSystem> _tutorial{this};
    Inject<WindowsSystem> _windows{this};
    Inject<GameCamera> _camera{this};
    Inject<TargetArrow> _targetArrow{this};
    Inject<AppEventProvider> _eventProvider{this};
    Inject<ISaveSystem> _save{this};
    Inject<PointsFactory> _points{this};
    Inject<UnitFactory> _units{this};
    Inject<GameSystem> _game{this};
    Inject<RankSystem> _ranks{this};
    Inject<UpgradePlayerSystem> _playerUpgrades{this};
    Inject<AIPoliceSystem> _police{this};
    Inject<InvokeSystem> _invoke{this};
    Inject<PrettyPrint> _print{this};

    int _lastTaskId = 0;
    std::vector<std::shared_ptr<GameTask>> _tasks;
    std::shared_ptr<GameTask> _followingTask;
    const SceneObject* _pointedAt = nullptr;
};

} // namespace cellblock
