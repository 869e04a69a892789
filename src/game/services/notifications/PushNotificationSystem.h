#pragma once

#include "engine/container/Injectable.h"
#include "game/services/notifications/IPushNotification.h"

#include <memory>
#include <vector>

namespace cellblock
{

class GameSettings;
class PrettyPrint;

/// Schedules the game's notifications when it goes to the background. None has a time yet, so none is sent.
class PushNotificationSystem final : public Injectable
{
public:
    static constexpr int NO_TIME = -1;

    explicit PushNotificationSystem(Container& container);

    /// The seconds after which a notification is to fire.
    static int GetTime(int) { return NO_TIME; }

    /// `active` says whether the game is in the foreground.
    void UpdateNotifications(bool active);

private:
    Inject<GameSettings> _settings{this};
    Inject<PrettyPrint> _print{this};

    std::unique_ptr<IPushNotification> _notifications;
    std::vector<int> _identifiers{10000};
};

} // namespace cellblock
