#pragma once

#include "engine/container/Injectable.h"
#include "game/core/EventArgs.h"
#include "game/core/GameProgress.h"
#include "game/progression/tutorial/TutorialNextStep.h"

#include <vector>

namespace cellblock
{

class AppEventProvider;
class BaseWindow;
class GameFlags;
class GameProgressFactory;
class GameSystem;
class LevelSystem;
class TutorialGuide;
class TutorialResume;
class TutorialSteps;
class WindowsSystem;
struct BalanceConfig;
struct ProjectSettings;
struct TutorialConfig;

/// Runs one part of the tutorial, step by step, from the balance's rows. What a step does is up to TutorialSteps. It
/// saves nothing itself: TutorialResume finds its place again from the flags that the steps set.
class TutorialSystem final : public Injectable, public IGameProgress
{
public:
    using Injectable::Injectable;

    void Init();

    bool IsPlaying() const;
    void SetIsPlaying(bool isPlaying);

    /// None while no part runs.
    TutorialStepAction CurrentAction() const { return _currentAction; }

    /// Runs a part from a step id on. It replaces a part that is running.
    void StartTutorial(int tutorialId, int tutorialPartId, int stepId);

    /// Runs a part of the current level's tutorial.
    void LoadTutorialSaves(int partId, int step);
    void OnAction(GameEvents eventType, EventArgs parameters);

    /// Ends the current step, whatever it waits for.
    void OnStepFinished();
    void FinishTutorial();

    /// When this timer has run out and the player has money enough, TutorialTimerEnd is raised.
    void PlayFirstTimer();

private:
    void OnLevelLoaded();
    void StartStep(int stepIndex);
    void OnButtonPressed();
    void OnWindowOpened(BaseWindow& window);
    void OnWindowClosed(BaseWindow& window);
    void StartFirstTimer();
    void CheckEnoughSoft();

    Inject<ProjectSettings> _projectSettings{this};
    Inject<BalanceConfig> _balance{this};
    Inject<LevelSystem> _levels{this};
    Inject<GameFlags> _flags{this};
    Inject<GameSystem> _game{this};
    Inject<GameProgressFactory> _progresses{this};
    Inject<AppEventProvider> _eventProvider{this};
    Inject<WindowsSystem> _windows{this};
    Inject<TutorialGuide> _guide{this};
    Inject<TutorialSteps> _bodies{this};
    Inject<TutorialResume> _resume{this};

    std::vector<const TutorialConfig*> _steps;
    TutorialNextStep _nextStep;
    int _currentTutorialId = 1;
    int _currentPartId = 0;
    int _currentStepIndex = -1;
    TutorialStepAction _currentAction = TutorialStepAction::None;
    GameProgress* _checkTutorialTimer = nullptr;
};

} // namespace cellblock
