#pragma once

#include "engine/container/Injectable.h"
#include "game/core/GameFlag.h"
#include "game/core/GameProgress.h"

namespace cellblock
{

class GameFlags;
class GameProgressFactory;
class GameTask;
class InvokeSystem;
class SceneData;
class TaskListItem;
class TaskSystem;
class WindowsSystem;

/// Shows one task after another on the HUD's task item, and points the finger at one that is left untouched.
class TaskUISystem final : public Injectable, public IGameProgress
{
public:
    TaskUISystem(TaskListItem& item, Container& container);

private:
    GameProgress& CreateTimer(GameParamType type, float seconds, Action completed);
    void OnTasksUpdate();
    void OnFlagChange(GameFlag flag, bool value);
    void GetTask();
    void TaskCompleted(GameTask& task);
    void TaskFinished(GameTask& task);
    void TaskUpdate();

    void OnTaskPressed();
    void ShowSoftTutorial();
    void HideSoftTutorial();

    Inject<TaskSystem> _tasks{this};
    Inject<GameFlags> _flags{this};
    Inject<SceneData> _sceneData{this};
    Inject<GameProgressFactory> _progresses{this};
    Inject<WindowsSystem> _windows{this};
    Inject<InvokeSystem> _invoke{this};

    TaskListItem& _task;

    /// Until the finger comes, and until it goes again.
    GameProgress& _softTutorialProgress;
    GameProgress& _softTutorialHideProgress;
};

} // namespace cellblock
