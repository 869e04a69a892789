/*
 * Spaces out interstitials with a single timer. The first game start creates it, and the
 * FreeRewardedCase flag lets the repetition begin. From then on the same timer drives the periodic
 * request, limits the requests at moments of play and is set back by an earned reward.
 */
#include "game/services/ads/InterRepeatSystem.h"

#include "game/core/GameFlags.h"
#include "game/core/GameProgressFactory.h"
#include "game/core/LevelSystem.h"
#include "game/core/balance/BalanceConfig.h"
#include "game/services/ads/AdSystem.h"

namespace cellblock
{

InterRepeatSystem::InterRepeatSystem(Container& container) : Injectable(container)
{
    container.Resolve<LevelSystem>().OnGameStart.Add(this, &InterRepeatSystem::Init);
}

void InterRepeatSystem::ShowInter(AdPlacement placement)
{
    // `_started` is tested first because the timer is null until Init. A request that comes too
    // early is dropped, not kept for later.
    if (!_started || _interShowProgress->CurrentValue() < _balance->InterstitialRepeatConfig.InteractTimeout)
        return;

    _adSystem->ShowInter(placement);
    _interShowProgress->Reset();
}

void InterRepeatSystem::Init()
{
    // A second game start would otherwise create another timer and subscribe everything twice.
    GetContainer().Resolve<LevelSystem>().OnGameStart.Remove(this, &InterRepeatSystem::Init);
    _interShowProgress =
        &_progresses->CreateProgress(*this, GameParamType::Timer, _balance->InterstitialRepeatConfig.FirstInterDelay)
             .Pause();

    // With the flag already set, the first interstitial waits for FirstInterDelay; without it, the
    // change of the flag starts the repetition.
    if (_flags->Has(GameFlag::FreeRewardedCase))
        _interShowProgress->Play().CompletedEvent.Add(this, &InterRepeatSystem::InterRepeatStart);
    else
        _flags->FlagChange.Add(this, &InterRepeatSystem::OnFlagChange);
    _adSystem->OnCompleted.Add(this, &InterRepeatSystem::ResetCooldown);
}

void InterRepeatSystem::OnFlagChange(GameFlag flag, bool)
{
    if (flag != GameFlag::FreeRewardedCase)
        return;

    _flags->FlagChange.Remove(this, &InterRepeatSystem::OnFlagChange);
    InterRepeatStart();
}

void InterRepeatSystem::InterRepeatStart()
{
    // The first completion began the repetition; later ones ask for an interstitial. If this
    // handler stayed, each completion would start the repetition again and add one more request.
    _interShowProgress->CompletedEvent.Remove(this, &InterRepeatSystem::InterRepeatStart);
    _started = true;
    _interShowProgress->Reset().SetTarget(_balance->InterstitialRepeatConfig.AFKTimeout);
    _interShowProgress->CompletedEvent.Add(this, [this] { ShowInter(); });
    ShowInter();
}

void InterRepeatSystem::ShowInter()
{
    _adSystem->ShowInter(AdPlacement::PlayerAFK);
    _interShowProgress->Reset();
}

void InterRepeatSystem::ResetCooldown(bool wasRewarded)
{
    if (wasRewarded)
        _interShowProgress->Reset();
}

} // namespace cellblock
