/*
 * Declares the object through which the game reports events and shows advertisements. Showing an
 * interstitial or rewarded ad raises OnAdOpen, and the mediation's callbacks later raise
 * OnAdClosed; that pair runs the timer which measures the interruption. Banner shows asked for
 * before initialisation are kept as callables in a list of their own, apart from the event queue.
 * The reward type passed to ShowRewarded is remembered here, because the event sent when the
 * reward arrives needs it.
 */
#pragma once

#include "engine/base/Event.h"
#include "engine/container/Injectable.h"
#include "game/core/AdRewardType.h"
#include "game/services/publisher/FpsMeasureTool.h"
#include "game/services/publisher/WallTimer.h"
#include "sdk/AnalyticsParameter.h"

#include <array>
#include <deque>
#include <string_view>

namespace cellblock
{

class IAdMediation;
class IPreferences;
class IPublisherAnalytics;
class IPublisherSdk;
struct AdInfo;
struct SystemInfo;

// The publisher gets these by name.

enum class ChangeCondition
{
    milestone,
    buy,
    ad_watch,
};

enum class LevelFinishedResult
{
    win,
    lose,
    manual_restart,
};

// ShowInterstitial hands the name of the value to the mediation as the placement, so renaming an
// enumerator changes what is sent.
enum class InterstitialTypes
{
    game,
    menu,
};

/// The game's one door to the publisher's kit: its analytics events and its advertisements. Events wait in a queue
/// until the kit is initialised.
class CorvaneIntegration final : public Injectable
{
public:
    struct Transaction
    {
        std::string Type;
        std::string Detail;
        std::string Content;
        int Soft = 0;
        int SoftTotal = 0;
        int Hard = 0;
        int HardTotal = 0;
        std::string ContentLevel;
    };

    // Raised after an interstitial or rewarded ad is shown; banners and MRECs do not raise it.
    Event<> OnAdOpen;
    // Raised on a failed display as well as on hiding, so whatever stopped at OnAdOpen can resume
    // even if no ad appeared.
    Event<> OnAdClosed;

    explicit CorvaneIntegration(Container& container);

    // Texts that are empty are left out of the level events.
    void RaiseLevelStartEvent(const std::string& levelId, bool measureFps, const std::string& skin = {},
                              const std::string& gameType = {});
    void RaiseLevelFinishedEvent(const std::string& levelId, LevelFinishedResult result, const std::string& reason = {},
                                 const std::string& enemy = {}, const std::string& gameType = {});

    void RaiseAdOfferEvent(AdRewardType rewardType);
    void RaiseUnlockEvent(const std::string& contentId, ChangeCondition unlockCondition);
    void RaiseTutoralEvent(const std::string& stepName, int stepNum);
    void RaiseUpgradeEvent(const std::string& contentId, int level, ChangeCondition condition);
    void RaiseTransactionEvent(const Transaction& transaction);
    void RaiseConsumableEvent(const std::string& consumableId);
    void RaiseRateUsEvent(int stars);

    bool IsInterstitialReady() const;
    void ShowInterstitial();
    void ShowInterstitial(InterstitialTypes type);
    bool IsRewardedReady() const;
    void ShowRewarded(AdRewardType rewardType);
    AdRewardType CurrentAdRewardType() const { return _currentRewardType; }

    // These two wait for the kit's initialisation.
    void ShowBanner();
    void ShowMREC();

    void HideBanner();
    void HideMREC();

    void OnApplicationPause(bool isPaused);

private:
    struct QueuedEvent
    {
        std::string Name;
        AnalyticsParameters Parameters;

        /// User properties, where not empty: the level is set before the event is logged, the screen after it.
        std::string LevelId;
        std::string Screen;
    };

    void SdkInitilizeComplete();
    void RaiseInitEvent();
    void Enqueue(QueuedEvent event);
    void DispatchEventsInQuque();
    void CountMilestone(const std::string& key, std::string_view eventPrefix, std::array<int, 3> milestones);

    void ListenToAds();
    void ShowInterstitialAt(std::string_view placement);
    // Runs the callable at once, or stores it in _lateShows while _sdkInitializedFinished is
    // false.
    void ShowOnceInitialized(Action show);
    void RaiseAdWatchedEvent(const AdInfo& info);
    void RaiseAdRevenueEvent(const AdInfo& info);

    Inject<IPublisherSdk> _sdk{this};
    Inject<IPublisherAnalytics> _analytics{this};
    Inject<IAdMediation> _mediation{this};
    Inject<IPreferences> _preferences{this};
    Inject<SystemInfo> _system{this};

    bool _sdkInitializedFinished = false;
    // Set by ShowRewarded and read back when the reward is received.
    AdRewardType _currentRewardType = AdRewardType::other;
    std::deque<QueuedEvent> _eventQueue;
    std::vector<Action> _lateShows;
    FpsMeasureTool _measureTool;
    // WallTimer has no default constructor and keeps a reference to its clock, so the constructor
    // must give these timers a clock that outlives them.
    WallTimer _adInterruptionTimer;
    WallTimer _sessionTimer;
    WallTimer _backGroundTimer;
};

} // namespace cellblock
