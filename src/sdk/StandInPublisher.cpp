/*
 * Passes messages to the game's log and announces its readiness by a wait.
 */
#include "sdk/StandInPublisher.h"

#include "engine/Engine.h"

namespace cellblock
{

StandInPublisher::StandInPublisher(Container& container, PublisherSettings settings)
    : Injectable(container), _settings(std::move(settings))
{
    // Raised here directly, the event would come before anyone could subscribe.
    GetEngine().Waits().After(0, {this, [this] { OnInitialized.Raise(); }});
}

void StandInPublisher::Print(std::string_view message, PublisherLogPriority priority, LogLevel level)
{
    if (priority <= _settings.LogPriority)
        GetLog().Write(level, message);
}

} // namespace cellblock
