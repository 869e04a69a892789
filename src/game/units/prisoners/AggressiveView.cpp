/*
 * Runs two timers that start paused and, on completion, may make a prisoner aggressive. The normal
 * timer compares the number of angry prisoners with a parameter's value, while the tutorial timer
 * pauses itself once it has found somebody. Both choose through ProvokeOne and differ in the test
 * they hand it. Until Init has created the timers, the Play methods do nothing.
 */
#include "game/units/prisoners/AggressiveView.h"

#include "game/core/AppEventProvider.h"
#include "game/core/GameParamFactory.h"
#include "game/core/GameProgressFactory.h"
#include "game/core/GameSystem.h"
#include "game/core/Random.h"
#include "game/core/balance/BalanceConfig.h"
#include "game/units/UnitFactory.h"
#include "game/units/prisoners/AIUnit.h"

#include <algorithm>

namespace cellblock
{

void AggressiveView::Init()
{
    _aggressiveCount = _params->GetParam<GameSystem>(GameParamType::AggressiveCount);
    // A repeated Init looks the parameter up again but keeps the timers, so no completion handler
    // is added twice.
    if (_aggressiveProgress)
        return;

    _aggressiveProgress =
        &_progresses->CreateProgress(*this, GameParamType::AggressiveProgress, _balance->AggressiveProgress);
    _aggressiveProgress->Pause().CompletedEvent.Add(this, &AggressiveView::CheckNormal);
    _tutorialAggressiveProgress = &_progresses->CreateProgress(*this, GameParamType::TutorialAggressiveProgress,
                                                               _balance->TutorialAggressiveProgress);
    _tutorialAggressiveProgress->Pause().CompletedEvent.Add(this, &AggressiveView::CheckTutorial);
}

void AggressiveView::PlayNormalAggressive()
{
    if (_aggressiveProgress)
        _aggressiveProgress->Play();
}

void AggressiveView::PlayTutorialAggressive()
{
    if (_tutorialAggressiveProgress)
        _tutorialAggressiveProgress->Play();
}

void AggressiveView::SetAggressiveInCell(AIUnit& unit)
{
    unit.StartAggressiveBehaviour();
}

void AggressiveView::IncreaseAggressiveCount(int value)
{
    if (_aggressiveCount)
        _aggressiveCount->Change(static_cast<float>(value));
}

void AggressiveView::CheckNormal()
{
    const auto angry =
        std::ranges::count(_unitFactory->GetAllPrisonersCellType1(), EmotionState::Angry, &AIUnit::EmojiState);
    // The comparison is strict: with a value of 2, one angry prisoner allows another, and two do
    // not.
    if (_aggressiveCount && static_cast<float>(angry) < _aggressiveCount->Value())
        ProvokeOne(&AIUnit::IsTimerLowValue);
}

void AggressiveView::CheckTutorial()
{
    // While nobody qualifies, the timer is not paused here and the tutorial hears nothing.
    if (!ProvokeOne(&AIUnit::IsWasVip))
        return;

    _tutorialAggressiveProgress->Pause();
    // Just the first success continues the tutorial. If the timer is played again, the counter
    // goes to 2 and no event is sent.
    if (++_countForTutorial == 1)
        _eventProvider->TriggerEvent(AppEventType::Tutorial, GameEvents::ContinueTutorial);
}

bool AggressiveView::ProvokeOne(bool (AIUnit::*qualifies)() const)
{
    _candidates = _unitFactory->GetAllPrisonersCellType1();
    // Besides those who are angry now, anyone who was angry before is dropped.
    std::erase_if(_candidates, [qualifies](const AIUnit* unit) {
        return !unit->IsHasCurrentCell() || unit->EmojiState() == EmotionState::Angry || unit->IsWasAngry() ||
               !(unit->*qualifies)();
    });

    AIUnit* chosen = _random->RandomValue(_candidates);
    if (chosen)
        chosen->StartAggressiveBehaviour();
    return chosen != nullptr;
}

} // namespace cellblock
