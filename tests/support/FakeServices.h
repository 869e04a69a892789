/*
 * Stands in for the advertisement and analytics services, so that a test decides what comes in
 * from outside and can read what went out. Showing an advertisement only records its format;
 * nothing more happens until the test calls Watch or CloseEarly, which raise the events the game
 * listens to. Analytics calls are turned into text lines and kept in the order they came, one list
 * for each interface.
 */
#pragma once

#include "sdk/AnalyticsServices.h"
#include "sdk/IAdMediation.h"

#include <fmt/format.h>

#include <algorithm>

namespace cellblock
{

/// An advertisement mediation that shows nothing. A test plays its callbacks.
class FakeAds final : public IAdMediation
{
public:
    // Answers IsReady for every format and placement; set it to false to play a service with
    // nothing to show.
    bool InStock = true;
    std::vector<AdFormat> Shown;

    /// The rewarded advertisement runs to its end.
    void Watch()
    {
        // The reward is raised before the hiding, so listeners learn of it while the advertisement
        // still counts as open.
        OnRewardReceived.Raise({AdFormat::Rewarded, "fake"});
        CloseEarly();
    }

    void CloseEarly() { Rewarded.OnHidden.Raise({AdFormat::Rewarded, "fake"}); }
    long Count(AdFormat format) const { return std::ranges::count(Shown, format); }

    // Raised inside the call itself, so a listener has to be added before initialization to hear
    // it.
    void Initialize(std::string_view) override { OnInitialized.Raise(); }
    void Load(AdFormat, std::string_view) override {}
    bool IsReady(AdFormat, std::string_view) const override { return InStock; }
    void Show(AdFormat format, std::string_view, std::string_view) override { Shown.push_back(format); }
    void Hide(AdFormat, std::string_view) override {}
    void ShowDebugger() override {}
};

/// Keeps what the analytics services are sent, as lines like "level_start id=1".
class FakeAnalytics final : public IEventReporter, public IPublisherAnalytics
{
public:
    std::vector<std::string> Reported;
    std::vector<std::string> Published;

    void ReportEvent(std::string_view name, const AnalyticsParameters& parameters) override
    {
        Reported.push_back(Line(name, parameters));
    }
    void SendEventsBuffer() override {}
    void LogEvent(std::string_view name, const AnalyticsParameters& parameters) override
    {
        Published.push_back(Line(name, parameters));
    }
    void SetUserProperty(std::string_view name, std::string_view value) override
    {
        // The ":=" tells a property from an event in the shared list, as in "level:=3".
        Published.push_back(fmt::format("{}:={}", name, value));
    }

private:
    struct ToText
    {
        // The visitor prefers this exact overload to the generic one, so a parameter without a
        // value is written as "price=null".
        std::string operator()(std::monostate) const { return "null"; }
        std::string operator()(const auto& value) const { return fmt::format("{}", value); }
    };

    static std::string Line(std::string_view name, const AnalyticsParameters& parameters)
    {
        std::string line(name);
        for (const AnalyticsParameter& parameter : parameters)
            line += fmt::format(" {}={}", parameter.Name, std::visit(ToText(), parameter.Value));
        return line;
    }
};

} // namespace cellblock
