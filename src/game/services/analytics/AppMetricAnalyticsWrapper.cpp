/*
 * Translates game events into named reports and passes them to the reporter service. SendEvent
 * asks ReportOf, which knows the events of play and leaves the rest to ReportOfAd. An event that
 * neither knows gives no report and is dropped.
 */
#include "game/services/analytics/AppMetricAnalyticsWrapper.h"

#include "game/services/analytics/AnalyticsForms.h"
#include "sdk/AnalyticsServices.h"

#include <fmt/format.h>

#include <optional>

namespace cellblock
{

namespace
{

struct Report
{
    // A view that owns nothing, so it must point at text that outlives the report. The names used
    // below are literals.
    std::string_view Name;
    AnalyticsParameters Parameters;
};

// Keeps the first argument a number instead of turning it into text: an int 3 under `id` is sent
// as the integer 3. If the argument is neither int nor float, the parameter goes out with its name
// and no value.
AnalyticsParameter Number(std::string name, EventArgs args)
{
    if (const auto* whole = ArgAt<int>(args, 0))
        return {std::move(name), *whole};
    if (const auto* real = ArgAt<float>(args, 0))
        return {std::move(name), *real};
    return {std::move(name)};
}

// Looks the event up in two tables, one for events that carry a placement and one for banners,
// which are reported by name alone. Of the arguments only the first is used.
std::optional<Report> ReportOfAd(GameEvents eventType, EventArgs args)
{
    using enum GameEvents;
    // The names cannot be derived from the enumerators: RewardCanceled is reported as
    // reward_cancel.
    static constexpr std::pair<GameEvents, std::string_view> WITH_PLACEMENT[] = {
        {RewardRequest, "reward_request"},        {RewardShowed, "reward_showed"},
        {RewardClicked, "reward_clicked"},        {RewardCanceled, "reward_cancel"},
        {RewardErrorLoaded, "reward_error_load"}, {RewardErrorDisplay, "reward_error_display"},
        {InterRequest, "inter_request"},          {InterShowed, "inter_showed"},
        {InterErrorLoaded, "inter_error_load"},   {InterErrorDisplay, "inter_error_display"},
    };
    static constexpr std::pair<GameEvents, std::string_view> OF_BANNER[] = {
        {BannerShowed, "banner_showed"},
        {BannerHidden, "banner_hidden"},
        {BannerClicked, "banner_clicked"},
        {BannerErrorLoaded, "banner_error_load"},
        {BannerErrorDisplay, "banner_error_display"},
    };

    for (const auto& [type, name] : WITH_PLACEMENT)
    {
        if (type == eventType)
            return Report{name, {{"placement", ArgText(args, 0)}}};
    }
    for (const auto& [type, name] : OF_BANNER)
    {
        if (type == eventType)
            return Report{name};
    }
    return std::nullopt;
}

std::optional<Report> ReportOf(GameEvents eventType, EventArgs args)
{
    const auto text = [args](std::size_t index) { return ArgText(args, index); };
    switch (eventType)
    {
    case GameEvents::AdOffer:
        return Report{"ad_offer", {{"type", text(0)}}};
    case GameEvents::LevelStart:
        return Report{"level_start", {Number("id", args)}};
    case GameEvents::LevelFinish:
        return Report{"level_finish", {Number("id", args)}};
    case GameEvents::BuyPoint:
        // Both arguments form one value: 2 and 5 give 2_5. A missing argument leaves its place
        // empty, as in 2_.
        return Report{"buy_point", {{"point", fmt::format("{0}_{1}", text(0), text(1))}}};
    case GameEvents::BuyUpgrade:
        return Report{"upgrade", {{"param", text(0)}}};
    case GameEvents::SWATMissionComplete:
        return Report{"swat_mission_complete"};
    case GameEvents::TutorialStepComplete:
        // The whole position is one text: the arguments 1, 2, 3 and 4 give
        // level_1_room_2_part_3_step_4.
        return Report{
            "tutorial",
            {{"step", fmt::format("level_{0}_room_{1}_part_{2}_step_{3}", text(0), text(1), text(2), text(3))}}};
    case GameEvents::SoftReceived:
        // The argument is itself a pointer, hence the two dereferences; it must not be null.
        // Without such an argument there is no transaction to report.
        if (const auto* data = ArgAt<const SoftReceivedEventData*>(args, 0))
            return Report{"transaction", GetDataForAppMetric(**data)};
        return std::nullopt;
    case GameEvents::TaskFinished:
        return Report{"task", {Number("id", args)}};
    case GameEvents::LogError:
        return Report{"error", {{"condition", text(0)}, {"stacktrace", text(1)}}};
    case GameEvents::PlayerLevelUp:
        return Report{"player_level", {Number("level", args)}};
    // Reached by the advertisement events and by events that have no report here.
    default:
        return ReportOfAd(eventType, args);
    }
}

} // namespace

// Never calls back, so this backend does not raise OnConnected. Until this has run the service is
// null and SendEvent does nothing.
void AppMetricAnalyticsWrapper::Init(const Action&)
{
    _metrica = &GetContainer().Resolve<IEventReporter>();
}

void AppMetricAnalyticsWrapper::SendEvent(GameEvents eventType, EventArgs parameters)
{
    const std::optional<Report> report = ReportOf(eventType, parameters);
    if (!_metrica || !report)
        return;

    _metrica->ReportEvent(report->Name, report->Parameters);
    // Flushed after every report, so that an event does not stay in the buffer until the service
    // sends it by itself.
    _metrica->SendEventsBuffer();
}

} // namespace cellblock
