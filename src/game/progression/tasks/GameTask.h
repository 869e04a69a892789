#pragma once

#include "engine/base/Event.h"
#include "game/core/EventArgs.h"
#include "game/core/balance/TaskConfig.h"

#include <memory>
#include <span>

namespace cellblock
{

class PrettyPrint;
class TaskTargetPoint;

enum class TaskState
{
    None,
    InProgress,

    /// The objective is met, but the task is still on show.
    Completed,
    Finished,
};

/// A running task: it counts the events of its kind. A handler of its events may drop it from the task system, so
/// whoever keeps one holds it by `shared_from_this()`.
class GameTask final : public std::enable_shared_from_this<GameTask>
{
public:
    Event<GameTask&> OnCompleted;
    Event<GameTask&> OnFinished;
    Event<GameTask&> OnUpdate;

    GameTask(const TaskConfig& config, std::span<TaskTargetPoint* const> targetPoints, const PrettyPrint& print);

    const TaskConfig& Config() const { return _config; }
    int ID() const { return _config.ID; }
    int Region() const { return _config.Region; }
    GameEvents Type() const { return _config.TaskType; }
    float NeedCount() const { return static_cast<float>(_config.ActionCount); }
    float CurrentCount() const { return _currentCount; }
    float Progress() const { return _currentCount == 0 ? 0 : _currentCount / NeedCount(); }
    bool IsCompleted() const { return _state == TaskState::Completed; }
    bool IsFinished() const { return _state == TaskState::Finished; }

    /// The reward has been paid. The task stays Completed until it is finished.
    bool IsClaimed() const { return _isClaimed; }

    /// Where the task leads; null if nowhere.
    TaskTargetPoint* TargetPoint() const { return _targetPoint; }

    // The row's three variables as numbers; 0 where they are none.
    int GetParam1() const;
    int GetParam2() const;
    int GetItemLevel() const;

    std::string GetTaskText() const;

    // Empty or 0 for a task without a reward.
    std::string GetRewardIcon() const;
    std::string GetRewardImageStr() const;
    float GetRewardCount() const;

    void Process(EventArgs parameters);
    void Increment(float count);
    void Complete();
    void MarkClaimed() { _isClaimed = true; }
    void Finish();

private:
    bool Concerns(EventArgs parameters) const;
    void Raise(const Event<GameTask&>& event);

    const TaskConfig& _config;
    const PrettyPrint& _print;
    TaskTargetPoint* _targetPoint = nullptr;
    TaskState _state = TaskState::InProgress;
    float _currentCount = 0;
    bool _isClaimed = false;
};

} // namespace cellblock
