#pragma once

#include "sdk/AnalyticsParameter.h"

#include <string_view>

namespace cellblock
{

/// The analytics service that gets most of the game's events.
class IEventReporter
{
public:
    virtual ~IEventReporter() = default;

    virtual void ReportEvent(std::string_view name, const AnalyticsParameters& parameters) = 0;
    virtual void SendEventsBuffer() = 0;
};

/// The publisher's analytics service.
class IPublisherAnalytics
{
public:
    virtual ~IPublisherAnalytics() = default;

    virtual void LogEvent(std::string_view name, const AnalyticsParameters& parameters) = 0;
    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
};

/// An analytics service that needs only to be started.
class ISessionAnalytics
{
public:
    virtual ~ISessionAnalytics() = default;

    virtual void Initialize() = 0;
};

} // namespace cellblock
