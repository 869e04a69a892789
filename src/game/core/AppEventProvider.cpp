/*
 * Passes each game event to one channel, chosen by the caller's type. The tutorial and task
 * channels check their condition at the moment of the call, and nothing is queued for later.
 */
#include "game/core/AppEventProvider.h"

#include "game/core/GameFlags.h"

namespace cellblock
{

void AppEventProvider::TriggerEvent(AppEventType type, GameEvents gameEvent, EventArgs list)
{
    switch (type)
    {
    case AppEventType::Analytics:
        AnalyticsChannel.Raise(gameEvent, list);
        break;
    case AppEventType::Tutorial:
        if (IsTutorialPlaying || gameEvent == GameEvents::SaveLoaded)
            TutorialChannel.Raise(gameEvent, list);
        break;
    case AppEventType::Tasks:
        if (_flags->Has(GameFlag::FirstTask))
            TasksChannel.Raise(gameEvent, list);
        break;
    }
}

void AppEventProvider::TriggerEvent(GameEvents gameEvent, EventArgs list)
{
    // Skips the switch, since analytics has no condition to meet.
    AnalyticsChannel.Raise(gameEvent, list);
}

} // namespace cellblock
