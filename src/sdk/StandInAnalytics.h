/*
 * Sends the calls of three analytics interfaces to one AnalyticsFile, where the service field
 * tells them apart.
 */
#pragma once

#include "sdk/AnalyticsFile.h"
#include "sdk/AnalyticsServices.h"

namespace cellblock
{

/// Stands in for the three analytics services. Nothing leaves the device: their events go to a file.
class StandInAnalytics final : public IEventReporter, public IPublisherAnalytics, public ISessionAnalytics
{
public:
    explicit StandInAnalytics(std::filesystem::path file) : _file(std::move(file)) {}

    void ReportEvent(std::string_view name, const AnalyticsParameters& parameters) override
    {
        _file.Append("reporter", name, parameters);
    }
    // There is no buffer to send, since Append writes each event as it comes.
    void SendEventsBuffer() override {}

    void LogEvent(std::string_view name, const AnalyticsParameters& parameters) override
    {
        _file.Append("publisher", name, parameters);
    }

    void SetUserProperty(std::string_view name, std::string_view value) override
    {
        // A property is kept as an event whose one parameter bears its name: "group" set to "b"
        // gives {"group":"b"}.
        _file.Append("publisher", "user_property", {{std::string(name), std::string(value)}});
    }

    void Initialize() override { _file.Append("session", "initialize", {}); }

private:
    AnalyticsFile _file;
};

} // namespace cellblock
