/*
 * Sends requests to the publisher's facade and takes the results from the mediation, whose
 * callbacks become the events of AdWrapper. Init has to come first: it keeps the settings that the
 * load methods read, and the callbacks are connected only once the mediation says it is
 * initialized.
 */
#include "game/services/ads/MaxWrapper.h"

#include "game/core/ProjectSettings.h"
#include "game/services/ads/AdTypeAssociation.h"
#include "game/services/publisher/CorvaneIntegration.h"
#include "sdk/IAdMediation.h"

namespace cellblock
{

void MaxWrapper::Init(const ProjectSettings& settings)
{
    _projectSettings = &settings;
    // Subscribed before the call, so the event is caught even if Initialize raises it at once.
    _mediation->OnInitialized.Add(this, &MaxWrapper::InitSDK);
    _mediation->Initialize(settings.AdSdkKey);
}

void MaxWrapper::ShowReward(AdPlacement placement)
{
    // Each request starts unpaid. A flag left from an earlier reward would hide the cancelling of
    // this one.
    _isRewardReceived = false;
    _publisher->ShowRewarded(PlacementToRewardType(placement));
}

void MaxWrapper::ShowInter()
{
    _publisher->ShowInterstitial();
}

void MaxWrapper::ShowBanner()
{
    _publisher->ShowBanner();
}

void MaxWrapper::HideBanner()
{
    _publisher->HideBanner();
}

bool MaxWrapper::RewardAvailable() const
{
    return _publisher->IsRewardedReady();
}

bool MaxWrapper::InterAvailable() const
{
    return _publisher->IsInterstitialReady();
}

void MaxWrapper::ShowDebugger()
{
    _mediation->ShowDebugger();
}

void MaxWrapper::LoadInterstitial()
{
    _mediation->Load(AdFormat::Interstitial, _projectSettings->InterstitialAdUnitId);
}

void MaxWrapper::LoadRewardedAd()
{
    _mediation->Load(AdFormat::Rewarded, _projectSettings->RewardedAdUnitId);
}

void MaxWrapper::InitSDK()
{
    AdCallbacks& rewarded = _mediation->Rewarded;
    rewarded.OnLoadFailed.Add(this, [this](const AdError& error) { OnRewardLoadFailed.Raise(error.Name); });
    rewarded.OnClicked.Add(this, [this](const AdInfo&) { OnRewardEnded.Raise(AdResult::Clicked, 0, {}); });
    // An advertisement is hidden after a reward as well as after an early close, and only the flag
    // tells them apart. This relies on the reward being reported before the hiding.
    rewarded.OnHidden.Add(this, [this](const AdInfo&) {
        if (!_isRewardReceived)
            OnRewardEnded.Raise(AdResult::Canceled, 0, {});
    });
    rewarded.OnDisplayFailed.Add(this, [this](const AdError& error, const AdInfo& info) {
        OnRewardEnded.Raise(AdResult::ErrorDisplay, error.Code, info.NetworkName);
    });
    _mediation->OnRewardReceived.Add(this, [this](const AdInfo&) {
        // Set before the result is raised, so the hiding that follows does not add a Canceled to
        // the Watched.
        _isRewardReceived = true;
        OnRewardEnded.Raise(AdResult::Watched, 0, {});
    });

    // Interstitials report failures only; one that is shown raises no result here.
    AdCallbacks& interstitial = _mediation->Interstitial;
    interstitial.OnLoadFailed.Add(
        this, [this](const AdError& error) { OnInterEnded.Raise(AdResult::ErrorLoaded, error.Code); });
    interstitial.OnDisplayFailed.Add(
        this, [this](const AdError& error, const AdInfo&) { OnInterEnded.Raise(AdResult::ErrorDisplay, error.Code); });
}

} // namespace cellblock
