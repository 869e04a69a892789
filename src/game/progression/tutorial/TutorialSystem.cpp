/*
 * Drives one part of the tutorial as a list of balance rows and an index into it. Entering a step
 * yields a TutorialNextStep, the condition that ends it; game events, button clicks and windows
 * are compared with that condition, and a match enters the next index. Steps that answer GO_ON are
 * passed through at once, and running off the end of the list finishes the part. Init has to run
 * first, as it subscribes the handlers and creates the timer that PlayFirstTimer starts.
 */
#include "game/progression/tutorial/TutorialSystem.h"

#include "game/core/AppEventProvider.h"
#include "game/core/GameFlags.h"
#include "game/core/GameProgressFactory.h"
#include "game/core/GameSystem.h"
#include "game/core/LevelSystem.h"
#include "game/core/LevelView.h"
#include "game/core/Numbers.h"
#include "game/core/ProjectSettings.h"
#include "game/core/balance/BalanceConfig.h"
#include "game/progression/tutorial/TutorialGuide.h"
#include "game/progression/tutorial/TutorialResume.h"
#include "game/progression/tutorial/TutorialSteps.h"
#include "game/ui_framework/BaseWindow.h"
#include "game/ui_framework/ButtonEvents.h"
#include "game/ui_framework/PlayerArrow.h"
#include "game/ui_framework/WindowsSystem.h"

namespace cellblock
{

void TutorialSystem::Init()
{
    _guide->Init();
    _levels->OnLoadedLevel.Add(this, &TutorialSystem::OnLevelLoaded);
    // This handler belongs to TutorialResume, not to this class; it decides where to go on when a
    // level starts to play.
    _levels->OnPlayLevel.Add(_resume.Get(), &TutorialResume::OnPlayLevel);
    _windows->WindowOpenedEvent.Add(this, &TutorialSystem::OnWindowOpened);
    _windows->WindowClosedEvent.Add(this, &TutorialSystem::OnWindowClosed);
    GetContainer().Resolve<ButtonEvents>().AnyButtonClickedEvent.Add(this, &TutorialSystem::OnButtonPressed);

    // Created paused, so no time passes until PlayFirstTimer is called.
    _checkTutorialTimer =
        &_progresses->CreateProgress(*this, GameParamType::TutorialTimer, _balance->CaseTimer, false).Pause();
    _checkTutorialTimer->CompletedEvent.Add(this, &TutorialSystem::StartFirstTimer);
}

bool TutorialSystem::IsPlaying() const
{
    return _eventProvider->IsTutorialPlaying;
}

void TutorialSystem::SetIsPlaying(bool isPlaying)
{
    _eventProvider->IsTutorialPlaying = isPlaying;
}

// Gathers the rows that match region and part from the given step id on, then enters the first.
// Rows run in the order of the balance table, not sorted by id. With stepId 3 and rows 1 to 5, the
// list holds rows 3, 4 and 5 at indexes 0, 1 and 2, so an index is not a step id. If no row
// matches, StartStep(0) finishes the part at once.
void TutorialSystem::StartTutorial(int tutorialId, int tutorialPartId, int stepId)
{
    // A part that is cut short does not reach the steps that would clear its arrows and fades, so
    // they are cleared here.
    if (!_steps.empty())
    {
        _guide->HideAll();
        _guide->ClearArrows();
        _guide->ClearFades();
        _steps.clear();
    }

    SetIsPlaying(true);
    _flags->RemoveFlag(GameFlag::TutorialFinished);
    _currentTutorialId = tutorialId;
    _currentPartId = tutorialPartId;
    for (const TutorialConfig& row : _balance->Tutorial)
    {
        // The list keeps pointers into the balance table, so the table must not be rebuilt while a
        // part runs.
        if (row.Region == tutorialId && row.PartId == tutorialPartId && row.StepId >= stepId &&
            TutorialSteps::HasBody(row.StepAction))
            _steps.push_back(&row);
    }
    StartStep(0);
}

void TutorialSystem::LoadTutorialSaves(int partId, int step)
{
    StartTutorial(_levels->CurrentLevel()->Id(), partId, step);
    SetIsPlaying(true);
}

void TutorialSystem::OnAction(GameEvents eventType, EventArgs)
{
    if (_nextStep.Condition != TutorialNextStepCondition::Action)
        return;

    // The player can also make a purchase while the step that leads to it still waits for something else.
    if (_nextStep == EndsOn(eventType) || _bodies->IsOvertaken(_currentAction))
        StartStep(_currentStepIndex + 1);
}

// Unlike OnAction, this checks no condition; the window and button handlers do so before they call
// it.
void TutorialSystem::OnStepFinished()
{
    _guide->HideArrows();
    StartStep(_currentStepIndex + 1);
}

// Puts the state back to "no part runs": index -1, action None and an empty list, which also
// spares the next StartTutorial its cleanup.
void TutorialSystem::FinishTutorial()
{
    SetIsPlaying(false);
    _currentTutorialId = -1;
    _currentStepIndex = -1;
    _currentAction = TutorialStepAction::None;
    _guide->CloseHint();
    _guide->AtFeet().Hide();
    _guide->HideFinger();
    _steps.clear();
}

void TutorialSystem::PlayFirstTimer()
{
    _checkTutorialTimer->Play();
}

// Level 1, or any level in a development build, is played as soon as it is loaded; other levels
// are not started from here.
void TutorialSystem::OnLevelLoaded()
{
    if (_levels->CurrentLevel()->Id() == 1 || _projectSettings->DevBuild)
        _levels->PlayLevel();
}

// The order matters. The finished step is reported before the index and action are overwritten,
// and before the end of the list is checked, so the last step is reported too: with three rows,
// StartStep(3) reports index 2 and then finishes.
void TutorialSystem::StartStep(int stepIndex)
{
    // Until the next step has said what ends it, nothing does: entering it may raise events of its own.
    _nextStep = {};
    _guide->OnStepEnded();

    // The first step of a part is never reported.
    if (stepIndex > 1)
        _eventProvider->TriggerEvent(GameEvents::TutorialStepComplete, {_currentTutorialId, _levels->CurrentRoomId(),
                                                                        _currentPartId, stepIndex - 1, _currentAction});
    if (stepIndex >= std::ssize(_steps))
        return FinishTutorial();

    const TutorialConfig& row = *_steps[stepIndex];
    _currentStepIndex = stepIndex;
    // None is stored as StartTutorial, so that CurrentAction gives None only while no part runs.
    _currentAction = row.StepAction == TutorialStepAction::None ? TutorialStepAction::StartTutorial : row.StepAction;
    _nextStep = _bodies->Enter(row);
    // Enters the next step by recursion, so a chain of GO_ON steps runs within a single call.
    if (_nextStep == GO_ON)
        StartStep(_currentStepIndex + 1);
}

// Any button will do; the step does not say which one it waits for.
void TutorialSystem::OnButtonPressed()
{
    if (_nextStep.Condition == TutorialNextStepCondition::PressedButton)
        OnStepFinished();
}

void TutorialSystem::OnWindowOpened(BaseWindow& window)
{
    // The type is that of the actual window, and it must match exactly: a class derived from the
    // expected window does not end the step.
    if (_nextStep == TutorialNextStep{TutorialNextStepCondition::UIOpened, std::type_index(typeid(window))})
        OnStepFinished();
}

void TutorialSystem::OnWindowClosed(BaseWindow& window)
{
    if (_nextStep == TutorialNextStep{TutorialNextStepCondition::UIClosed, std::type_index(typeid(window))})
        OnStepFinished();
}

void TutorialSystem::StartFirstTimer()
{
    _game->Soft().UpdatedEvent.AddOnce(this, &TutorialSystem::CheckEnoughSoft);
    // Checked at once as well, since the player may already have the money when the timer runs
    // out.
    CheckEnoughSoft();
}

void TutorialSystem::CheckEnoughSoft()
{
    // The threshold loses its fraction: at 50.9 the limit is 50, so 50 is enough and 49 is not.
    if (_game->Soft().Value() < std::trunc(_balance->MoneyCountBeforBuyCop))
        return;

    // Removed before the event is raised, so that later changes of the money do not raise it
    // again.
    _game->Soft().UpdatedEvent.Remove(this, &TutorialSystem::CheckEnoughSoft);
    _eventProvider->TriggerEvent(AppEventType::Tutorial, GameEvents::TutorialTimerEnd);
}

} // namespace cellblock
