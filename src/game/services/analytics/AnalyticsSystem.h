#pragma once

#include "engine/base/Log.h"
#include "engine/container/Injectable.h"
#include "game/services/analytics/IAnalyticsWrapper.h"

#include <memory>
#include <vector>

namespace cellblock
{

/// Passes every analytics event, and every logged error, to all backends.
class AnalyticsSystem final : public Injectable
{
public:
    Event<> OnConnected;

    explicit AnalyticsSystem(Container& container);

    void Connect();
    void SendEvent(GameEvents gameEvent, EventArgs list);

private:
    void OnLogMessage(LogLevel level, std::string_view message);

    std::vector<std::unique_ptr<IAnalyticsWrapper>> _analyticsWrappers;
    bool _isReportingError = false;
};

} // namespace cellblock
