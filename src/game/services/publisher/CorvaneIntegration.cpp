/*
 * Collects analytics events in a queue and logs them in the order they came, once the publisher's
 * kit is initialized. The methods that raise events of play only build an event; Enqueue stores it
 * and tries to dispatch at once. Timers for play, advertisements and the background supply the
 * times in the level events, and OnApplicationPause keeps the background out of the play time.
 * SdkInitilizeComplete opens the queue, restarts the timers and runs the shows that had to wait.
 */
#include "game/services/publisher/CorvaneIntegration.h"

#include "engine/Engine.h"
#include "engine/device/Devices.h"
#include "engine/device/IPreferences.h"
#include "sdk/AnalyticsServices.h"
#include "sdk/IPublisherSdk.h"

#include <fmt/format.h>

#include <utility>

namespace cellblock
{

namespace
{

/// Seconds in the background after which the play time starts afresh.
constexpr int TIME_UNTIL_TIMER_RESET = 300;

// Leaves an optional parameter out altogether when it is empty, so that no empty text is reported.
void AddUnlessEmpty(AnalyticsParameters& parameters, std::string name, const std::string& text)
{
    if (!text.empty())
        parameters.push_back({std::move(name), text});
}

} // namespace

CorvaneIntegration::CorvaneIntegration(Container& container)
    : Injectable(container), _adInterruptionTimer(GetEngine().GetClock()), _sessionTimer(GetEngine().GetClock()),
      _backGroundTimer(GetEngine().GetClock())
{
    _sdk->OnInitialized.Add(this, &CorvaneIntegration::SdkInitilizeComplete);
    // Uses the unscaled frame time, so that slowing down or stopping the game's time does not
    // distort the measured frame rate.
    GetEngine().OnServices.Add(this, [this] { _measureTool.Tick(GetEngine().GetClock().UnscaledFrameTime()); });
    ListenToAds();
}

void CorvaneIntegration::RaiseLevelStartEvent(const std::string& levelId, bool measureFps, const std::string& skin,
                                              const std::string& gameType)
{
    // The times are read now, not at dispatch, so waiting in the queue does not change them. The
    // session timer begins anew at each start and finish: `time` is here the stretch before the
    // level, and in level_end the level itself.
    AnalyticsParameters parameters{
        {"level_id", levelId}, {"time", _sessionTimer.Finish()}, {"ad_time", _adInterruptionTimer.Finish()}};
    AddUnlessEmpty(parameters, "skin", skin);
    AddUnlessEmpty(parameters, "type", gameType);
    Enqueue({"level_start", std::move(parameters), levelId, "game"});
    _sessionTimer.Begin();

    // A level that started without the last one finishing leaves its measurement running. It is
    // stopped and its result dropped, so that two levels are not mixed.
    if (_measureTool.IsRunning())
    {
        _measureTool.Stop();
        GetLog().Info("===[FPS measurment was not over properly! Force stop previos measurment.]===");
    }
    if (measureFps)
        _measureTool.Start();
}

void CorvaneIntegration::RaiseLevelFinishedEvent(const std::string& levelId, LevelFinishedResult result,
                                                 const std::string& reason, const std::string& enemy,
                                                 const std::string& gameType)
{
    AnalyticsParameters parameters{{"level_id", levelId},
                                   {"result", NameText(result)},
                                   {"time", _sessionTimer.Finish()},
                                   {"ad_time", _adInterruptionTimer.Finish()}};
    AddUnlessEmpty(parameters, "reason", reason);
    AddUnlessEmpty(parameters, "enemy", enemy);
    AddUnlessEmpty(parameters, "type", gameType);
    // There is a result only if a measurement ran; otherwise the event goes out without the three
    // frame rate values.
    if (const auto fps = _measureTool.Stop())
    {
        parameters.push_back({"fps_avg", fps->Average});
        parameters.push_back({"fps_perc_1", fps->Percentile1});
        parameters.push_back({"fps_perc_5", fps->Percentile5});
    }

    // The empty level id leaves the user property at the level just played.
    Enqueue({"level_end", std::move(parameters), {}, "menu"});
    _sessionTimer.Begin();
    // Queued after level_end, so a milestone follows the finish that reached it.
    CountMilestone("levelCount", "opt_lvl", {5, 10, 20});
}

void CorvaneIntegration::RaiseAdOfferEvent(AdRewardType rewardType)
{
    Enqueue({"ad_offer", {{"reward_type", NameText(rewardType)}}});
}

void CorvaneIntegration::RaiseUnlockEvent(const std::string& contentId, ChangeCondition unlockCondition)
{
    Enqueue({"unlock", {{"content_id", contentId}, {"condition", NameText(unlockCondition)}}});
}

void CorvaneIntegration::RaiseTutoralEvent(const std::string& stepName, int stepNum)
{
    Enqueue({"tutoral", {{"step_name", stepName}, {"step_num", stepNum}}});
}

void CorvaneIntegration::RaiseUpgradeEvent(const std::string& contentId, int level, ChangeCondition condition)
{
    Enqueue({"upgrade", {{"content_id", contentId}, {"level", level}, {"condition", NameText(condition)}}});
}

void CorvaneIntegration::RaiseTransactionEvent(const Transaction& transaction)
{
    Enqueue({"transaction",
             {{"type", transaction.Type},
              {"detail", transaction.Detail},
              {"content", transaction.Content},
              {"soft_c", transaction.Soft},
              {"soft_total", transaction.SoftTotal},
              {"hard_c", transaction.Hard},
              {"hard_total", transaction.HardTotal},
              {"content_level", transaction.ContentLevel}}});
}

void CorvaneIntegration::RaiseConsumableEvent(const std::string& consumableId)
{
    Enqueue({"consumable", {{"consumable_id", consumableId}}});
}

void CorvaneIntegration::RaiseRateUsEvent(int stars)
{
    Enqueue({"rate_us", {{"stars", stars}}});
}

void CorvaneIntegration::OnApplicationPause(bool isPaused)
{
    if (isPaused)
    {
        _backGroundTimer.Play();
        // Time in the background must not count as time in the level.
        _sessionTimer.Pause();
        return GetLog().Info("APP MOVE IN BACKGROUND! STARTING BACKGROUND TIMER!");
    }

    const std::int64_t seconds = _backGroundTimer.Finish();
    // A pause of 299 seconds continues the session, one of 300 starts it afresh. After that, the
    // next level event counts only from the return.
    if (seconds >= TIME_UNTIL_TIMER_RESET)
    {
        _adInterruptionTimer.Reset();
        _sessionTimer.Begin();
        return GetLog().Info(
            fmt::format("Application was too long in background mode! {0} seconds in background!", seconds));
    }

    _sessionTimer.Play();
    GetLog().Info("APP MOVE OUT OF BACKGROUND! STOPING BACKGROUND TIMER!");
    GetLog().Info(fmt::format("Application was {0} seconds in background", seconds));
}

void CorvaneIntegration::SdkInitilizeComplete()
{
    // Set before the dispatch below, which would otherwise put the events off again.
    _sdkInitializedFinished = true;
    // Logged directly and ahead of the queue, so that Init comes before the events that were
    // waiting.
    RaiseInitEvent();
    _analytics->SetUserProperty("screen", "menu");
    _backGroundTimer.Reset();
    _adInterruptionTimer.Reset();
    // Play time counts from here. Events that are already queued keep the times they were raised
    // with.
    _sessionTimer.Begin();
    DispatchEventsInQuque();
    // Another initialization event would otherwise restart the timers in the middle of a session.
    _sdk->OnInitialized.Remove(this, &CorvaneIntegration::SdkInitilizeComplete);

    // The list is emptied before the first call, so a show that adds to it does not disturb this
    // loop.
    for (const Action& show : std::exchange(_lateShows, {}))
    {
        GetLog().Info("======[Initilizetion finished showing BANNER]======");
        show();
    }
}

void CorvaneIntegration::RaiseInitEvent()
{
    // The key is stored on the device and keeps Init from being logged again in later sessions.
    // Changing its spelling would log Init once more for existing players.
    const std::string key = "InitSended";
    if (_preferences->HasKey(key))
        return;

    _preferences->SetInt(key, 1);
    const Vec2 screen = GetEngine().GetScreen().Size;
    _analytics->LogEvent("Init", {{"GPU", _system->GraphicsDevice},
                                  {"CPU", _system->Processor},
                                  {"RAM", _system->MemoryMegabytes},
                                  {"screen_res_x", static_cast<int>(screen.x)},
                                  {"screen_res_y", static_cast<int>(screen.y)},
                                  {"corvane_sdk_ver", _sdk->Settings().Version},
                                  {"adjust_environment", _sdk->Settings().Environment}});
    GetLog().Info("===[Firebase: Init was logged]===");
}

void CorvaneIntegration::Enqueue(QueuedEvent event)
{
    _eventQueue.push_back(std::move(event));
    DispatchEventsInQuque();
}

void CorvaneIntegration::DispatchEventsInQuque()
{
    GetLog().Info(fmt::format("===[In queue: {} events]===", _eventQueue.size()));
    if (!_sdkInitializedFinished)
        return GetLog().Info("===[Dispatch delayed! Firebase initialization incomplite.]===");

    while (!_eventQueue.empty())
    {
        // Taken off the queue before it is logged. If logging raises another event, the nested
        // dispatch finds the queue in order and does not send this one twice.
        const QueuedEvent event = std::move(_eventQueue.front());
        _eventQueue.pop_front();
        GetLog().Info(fmt::format("======[DISPATCHING EVENT: {}]======", event.Name));

        // The level is set before the event and the screen after it. The level_start of level_3
        // therefore carries level_3 but still the screen the player came from; `game` holds from
        // the next event on.
        if (!event.LevelId.empty())
            _analytics->SetUserProperty("level_id", event.LevelId);
        _analytics->LogEvent(event.Name, event.Parameters);
        if (!event.Screen.empty())
            _analytics->SetUserProperty("screen", event.Screen);
    }
}

// Counts calls across sessions and raises an event when the count is exactly a milestone: a stored
// 4 becomes 5 and gives opt_lvl_5, the next call makes it 6 and gives nothing.
void CorvaneIntegration::CountMilestone(const std::string& key, std::string_view eventPrefix,
                                        std::array<int, 3> milestones)
{
    // Capped before the addition, since a signed overflow is undefined: a count at the largest int
    // stays there.
    const int count = std::min(_preferences->GetInt(key), std::numeric_limits<int>::max() - 1) + 1;
    if (std::ranges::find(milestones, count) != milestones.end())
        Enqueue({fmt::format("{}_{}", eventPrefix, count)});
    _preferences->SetInt(key, count);
}

} // namespace cellblock
