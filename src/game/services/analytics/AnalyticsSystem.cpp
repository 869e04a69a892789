/*
 * Hands each event to all backends in the order in which they were created, and sends logged
 * errors down the same path. Connect starts the backends; each gets a callback that raises
 * OnConnected, so that event comes once for every backend that calls back.
 */
#include "game/services/analytics/AnalyticsSystem.h"

#include "game/services/analytics/AppMetricAnalyticsWrapper.h"
#include "game/services/analytics/FirebaseWrapper.h"
#include "game/services/analytics/GameAnalyticsWrapper.h"

namespace cellblock
{

AnalyticsSystem::AnalyticsSystem(Container& container) : Injectable(container)
{
    _analyticsWrappers.push_back(std::make_unique<AppMetricAnalyticsWrapper>(container));
    _analyticsWrappers.push_back(std::make_unique<FirebaseWrapper>(container));
    _analyticsWrappers.push_back(std::make_unique<GameAnalyticsWrapper>(container));
    // Errors are heard from construction on, even before Connect; a backend that is not started
    // yet has to cope with them.
    GetLog().OnMessage.Add(this, &AnalyticsSystem::OnLogMessage);
}

void AnalyticsSystem::Connect()
{
    for (const auto& wrapper : _analyticsWrappers)
        wrapper->Init({this, [this] { OnConnected.Raise(); }});
}

void AnalyticsSystem::SendEvent(GameEvents gameEvent, EventArgs list)
{
    for (const auto& wrapper : _analyticsWrappers)
        wrapper->SendEvent(gameEvent, list);
}

void AnalyticsSystem::OnLogMessage(LogLevel level, std::string_view message)
{
    // A backend may log an error while it reports one. Without the flag that error would come back
    // here and be reported without end.
    if (level != LogLevel::Error || _isReportingError)
        return;

    // The log keeps no stack traces, so that argument is empty.
    _isReportingError = true;
    GetLog().Guard([&] { SendEvent(GameEvents::LogError, {message, std::string_view()}); });
    _isReportingError = false;
}

} // namespace cellblock
