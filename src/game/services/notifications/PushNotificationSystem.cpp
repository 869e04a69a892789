/*
 * Goes through the notification ids when the game leaves the foreground, unless the settings turn
 * notifications off. It stops at an id for which GetTime gives NO_TIME.
 */
#include "game/services/notifications/PushNotificationSystem.h"

#include "game/core/GameSettings.h"
#include "game/core/PrettyPrint.h"
#include "game/services/notifications/PushNotificationAndroid.h"

#include <fmt/format.h>

namespace cellblock
{

PushNotificationSystem::PushNotificationSystem(Container& container)
    : Injectable(container), _notifications(std::make_unique<PushNotificationAndroid>(container))
{
    // Done at construction, so the channel is registered before the first notification can be
    // sent.
    _notifications->Init();
}

void PushNotificationSystem::UpdateNotifications(bool active)
{
    if (active || _settings->DisablePushNotifications())
        return;

    for (const int id : _identifiers)
    {
        const int time = GetTime(id);
        if (time == NO_TIME)
            return;
        // The texts are found by id: 10000 needs 10000_PUSH_TITLE and 10000_PUSH_TEXT in the
        // localization.
        _notifications->SendNotification(id, _print->ToLocalized(fmt::format("{0}_PUSH_TITLE", id)),
                                         _print->ToLocalized(fmt::format("{0}_PUSH_TEXT", id)), time);
    }
}

} // namespace cellblock
