#pragma once

#include "engine/base/Event.h"
#include "engine/container/Injectable.h"
#include "game/core/EventArgs.h"
#include "game/core/GameEvents.h"

namespace cellblock
{

class GameFlags;

enum class AppEventType
{
    Analytics,
    Tutorial,
    Tasks,
};

/// Routes game events to analytics, the tutorial or the tasks. An event that finds its channel closed is lost.
class AppEventProvider final : public Injectable
{
public:
    using Channel = Event<GameEvents, EventArgs>;

    Channel AnalyticsChannel;

    /// Open while the tutorial plays, and always for SaveLoaded.
    Channel TutorialChannel;

    /// Open once the flag FirstTask is set.
    Channel TasksChannel;

    /// Kept by the tutorial.
    bool IsTutorialPlaying = false;

    using Injectable::Injectable;

    void TriggerEvent(AppEventType type, GameEvents gameEvent, EventArgs list = {});

    /// To analytics.
    void TriggerEvent(GameEvents gameEvent, EventArgs list = {});

private:
    Inject<GameFlags> _flags{this};
};

} // namespace cellblock
