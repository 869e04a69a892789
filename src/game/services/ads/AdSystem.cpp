/*
 * Stands between the game and the advertising wrapper: it takes requests, reports them as events
 * and tells through OnCompleted whether a reward was earned. ShowReward either answers at once or
 * notes in _owesAnswer that an answer is due, which the wrapper's callbacks then give through
 * Answer. Interstitials and banners only raise events and never touch OnCompleted. All reports use
 * _currentPlacement, the placement asked for last.
 */
#include "game/services/ads/AdSystem.h"

#include "engine/base/Log.h"
#include "game/core/AppEventProvider.h"
#include "game/core/GameFlags.h"
#include "game/core/GameParamFactory.h"
#include "game/core/GameSystem.h"
#include "game/core/Numbers.h"
#include "game/core/ProjectSettings.h"
#include "game/services/ads/MaxWrapper.h"
#include "game/ui_framework/UIFactory.h"

#include <fmt/format.h>

#include <utility>

namespace cellblock
{

// The wrapper is initialised before its events are subscribed to, and it is owned here, so it
// lives no longer than its listener.
AdSystem::AdSystem(Container& container)
    : Injectable(container), _currentWrapper(std::make_unique<MaxWrapper>(container))
{
    _currentWrapper->Init(container.Resolve<ProjectSettings>());
    _currentWrapper->OnRewardEnded.Add(this, &AdSystem::OnRewardEnded);
    _currentWrapper->OnInterEnded.Add(this, &AdSystem::OnInterEnded);
    _currentWrapper->OnRewardLoadFailed.Add(this, &AdSystem::OnRewardLoadFailed);
}

void AdSystem::ShowReward(AdPlacement placement)
{
    _currentPlacement = placement;
    _adIsShowing = true;
    // A player without advertisements gets the reward straight away, with nothing shown and no
    // RewardRequest raised.
    if (_flags->Has(GameFlag::AllAdsRemoved))
    {
        _adIsShowing = false;
        OnCompleted.Raise(true);
    }
    else if (_currentWrapper->RewardAvailable())
    {
        GetLog().Info("Start watch");
        // Set before the call, because the wrapper may report a result while ShowReward is still
        // running, and Answer would drop it.
        _owesAnswer = true;
        _currentWrapper->ShowReward(placement);
        _appEventProvider->TriggerEvent(GameEvents::RewardRequest, {placement});
    }
    else
    {
        _uiFactory->SpawnMessage("No ads available");
        OnCompleted.Raise(false);
    }
}

// The request is reported before the checks, so it also counts interstitials that are then held
// back, by removed advertisements or by the open upgrade window.
void AdSystem::ShowInter(AdPlacement placement)
{
    _currentPlacement = placement;
    _appEventProvider->TriggerEvent(GameEvents::InterRequest, {placement});
    GetLog().Info(fmt::format("==> INTER REQUEST [{0}] <==", EnumName(placement)));
    if (_flags->Has(GameFlag::AllAdsRemoved) || _flags->Has(GameFlag::OpenedUpgradeWindow))
        return;
    if (!_currentWrapper->InterAvailable())
        return GetLog().Info("==> INTER NOT AVAILABLE <==");

    GetLog().Info("==> INTER AVAILABLE, SHOW <==");
    _currentWrapper->ShowInter();
}

void AdSystem::ShowBanner()
{
    _currentWrapper->ShowBanner();
    _appEventProvider->TriggerEvent(GameEvents::BannerShowed);
}

void AdSystem::HideBanner()
{
    _currentWrapper->HideBanner();
    _appEventProvider->TriggerEvent(GameEvents::BannerHidden);
}

void AdSystem::ShowDebugger()
{
    _currentWrapper->ShowDebugger();
}

int AdSystem::GetTickets() const
{
    return TruncateToInt(_params->GetParamValue<GameSystem>(GameParamType::AdTickets));
}

void AdSystem::OnRewardEnded(AdResult result, int code, std::string_view network)
{
    // A click earns the reward just as watching does.
    const bool isEarned = result == AdResult::Watched || result == AdResult::Clicked;
    if (isEarned)
    {
        _appEventProvider->TriggerEvent(GameEvents::RewardShowed, {_currentPlacement});
        _adIsShowing = false;
    }
    else if (result == AdResult::ErrorDisplay)
    {
        _appEventProvider->TriggerEvent(GameEvents::RewardErrorDisplay, {_currentPlacement, code, network});
    }
    // Any other result, a closed advertisement for one, raises no event but still gets its answer,
    // so the caller is not left waiting.
    Answer(isEarned);
}

// Loading can also fail while no reward is being waited for; the failure is reported, but Answer
// then passes nothing on.
void AdSystem::OnRewardLoadFailed(std::string_view error)
{
    _appEventProvider->TriggerEvent(GameEvents::RewardErrorLoaded, {_currentPlacement, error});
    Answer(false);
}

void AdSystem::OnInterEnded(AdResult result, int)
{
    // Whatever is not one of the two errors is reported as shown.
    GameEvents report = GameEvents::InterShowed;
    if (result == AdResult::ErrorLoaded)
        report = GameEvents::InterErrorLoaded;
    else if (result == AdResult::ErrorDisplay)
        report = GameEvents::InterErrorDisplay;
    _appEventProvider->TriggerEvent(report, {_currentPlacement});
}

// One advertisement can end in several ways, clicked and then watched for one. The first counts.
void AdSystem::Answer(bool isEarned)
{
    // The flag is cleared before listeners are told, so one that asks for another advertisement
    // from within OnCompleted sets it anew and does not lose it.
    if (std::exchange(_owesAnswer, false))
        OnCompleted.Raise(isEarned);
}

} // namespace cellblock
