/*
 * Shows and hides the ads and turns the mediation's callbacks into game events and analytics.
 * Interstitial and rewarded requests are dropped with a log line if no ad is ready, while banner
 * and MREC requests are held until the kit is initialised. ListenToAds does the wiring: without it
 * the interruption timer does not follow the ads, and closing, reward and revenue callbacks do not
 * reach this class.
 */
#include "game/services/publisher/CorvaneIntegration.h"

#include "sdk/IAdMediation.h"
#include "sdk/IPublisherSdk.h"

namespace cellblock
{

bool CorvaneIntegration::IsInterstitialReady() const
{
    return _mediation->IsReady(AdFormat::Interstitial, _sdk->Settings().InterstitialUnit);
}

void CorvaneIntegration::ShowInterstitial()
{
    // An empty placement stands for a call that names no interstitial type.
    ShowInterstitialAt({});
}

void CorvaneIntegration::ShowInterstitial(InterstitialTypes type)
{
    ShowInterstitialAt(EnumName(type));
}

bool CorvaneIntegration::IsRewardedReady() const
{
    return _mediation->IsReady(AdFormat::Rewarded, _sdk->Settings().RewardedUnit);
}

void CorvaneIntegration::ShowRewarded(AdRewardType rewardType)
{
    // A refused request returns here, so it neither raises OnAdOpen nor counts as an ad_attempt.
    if (!IsRewardedReady())
        return _sdk->Print("AD Not ready!", PublisherLogPriority::Suppress, LogLevel::Error);

    _mediation->Show(AdFormat::Rewarded, _sdk->Settings().RewardedUnit, EnumName(rewardType));
    _currentRewardType = rewardType;
    OnAdOpen.Raise();
    Enqueue({"ad_attempt", {{"reward_type", NameText(rewardType)}}});
}

void CorvaneIntegration::ShowBanner()
{
    // The unit is read from the settings when the callable runs, not when the banner is asked for,
    // so a delayed show uses the settings of that later moment.
    ShowOnceInitialized([this] { _mediation->Show(AdFormat::Banner, _sdk->Settings().BannerUnit, {}); });
}

void CorvaneIntegration::ShowMREC()
{
    ShowOnceInitialized(
        [this] { _mediation->Show(AdFormat::MediumRectangle, _sdk->Settings().MediumRectangleUnit, {}); });
}

void CorvaneIntegration::HideBanner()
{
    _mediation->Hide(AdFormat::Banner, _sdk->Settings().BannerUnit);
}

void CorvaneIntegration::HideMREC()
{
    _mediation->Hide(AdFormat::MediumRectangle, _sdk->Settings().MediumRectangleUnit);
}

void CorvaneIntegration::ListenToAds()
{
    OnAdOpen.Add(this, [this] { _adInterruptionTimer.Play(); });
    OnAdClosed.Add(this, [this] { _adInterruptionTimer.Pause(); });

    // Milestones count hidden ads, so a failed display does not add to them. Interstitials use the
    // steps 10, 20 and 40, rewarded ads 2, 5 and 10, each under its own key.
    _mediation->Interstitial.OnHidden.Add(
        this, [this](const AdInfo&) { CountMilestone("interCount", "opt_int", {10, 20, 40}); });
    _mediation->Rewarded.OnHidden.Add(this,
                                      [this](const AdInfo&) { CountMilestone("rewardCount", "opt_rew", {2, 5, 10}); });
    // Both full-screen formats get the same two handlers, so either way an ad ends leads to
    // OnAdClosed.
    for (AdCallbacks* callbacks : {&_mediation->Interstitial, &_mediation->Rewarded})
    {
        callbacks->OnHidden.Add(this, [this](const AdInfo&) { OnAdClosed.Raise(); });
        callbacks->OnDisplayFailed.Add(this, [this](const AdError&, const AdInfo&) { OnAdClosed.Raise(); });
    }
    // The watched event hangs on the reward callback rather than on hiding, so closing an ad does
    // not by itself send ad_watched.
    _mediation->OnRewardReceived.Add(this, &CorvaneIntegration::RaiseAdWatchedEvent);
    _mediation->OnRevenuePaid.Add(this, &CorvaneIntegration::RaiseAdRevenueEvent);
}

void CorvaneIntegration::ShowInterstitialAt(std::string_view placement)
{
    if (!IsInterstitialReady())
        return GetLog().Warning("Ad was not redy!");

    _mediation->Show(AdFormat::Interstitial, _sdk->Settings().InterstitialUnit, placement);
    OnAdOpen.Raise();
}

void CorvaneIntegration::ShowOnceInitialized(Action show)
{
    if (_sdkInitializedFinished)
        return show();

    GetLog().Info("======[Initilizetion incomplete BANNER show delayed]======");
    // The callable is moved into the list and nothing is shown yet; the caller gets no sign of the
    // delay beyond the log.
    _lateShows.push_back(std::move(show));
}

void CorvaneIntegration::RaiseAdWatchedEvent(const AdInfo& info)
{
    // The network comes from the callback, but the reward type comes from the last ShowRewarded
    // call.
    Enqueue({"ad_watched", {{"ad_network", info.NetworkName}, {"reward_type", NameText(_currentRewardType)}}});
}

void CorvaneIntegration::RaiseAdRevenueEvent(const AdInfo& info)
{
    Enqueue({"ad_revenue",
             {{"value", info.Revenue},
              {"ad_source", info.NetworkName},
              {"ad_format", NameText(info.Format)},
              {"currency", "USD"}}});
}

} // namespace cellblock
