/*
 * Builds notifications that fire a number of seconds from now, and sends or updates them on one
 * channel. Init must come first: it registers the channel, whose id is empty until then.
 */
#include "game/services/notifications/PushNotificationAndroid.h"

#include "engine/Engine.h"

namespace cellblock
{

namespace
{

constexpr const char* APPLICATION_ID = "game.cellblock";
constexpr const char* PRODUCT_NAME = "Cellblock";
constexpr int HIGH_IMPORTANCE = 4;

} // namespace

void PushNotificationAndroid::Init()
{
    _channelId = APPLICATION_ID;
    _device->RegisterChannel({_channelId, PRODUCT_NAME, HIGH_IMPORTANCE, "Generic notifications"});
}

void PushNotificationAndroid::SendNotification(int id, const std::string& title, const std::string& text, int timer)
{
    _device->Send(id, CreateNotification(id, title, text, timer), _channelId);
}

void PushNotificationAndroid::UpdateScheduledNotification(int id, const std::string& title, const std::string& text,
                                                          int timer)
{
    // Builds a complete notification again, so the caller passes every text, even one that has not
    // changed.
    _device->Update(id, CreateNotification(id, title, text, timer), _channelId);
}

Notification PushNotificationAndroid::CreateNotification(int, const std::string& title, const std::string& text,
                                                         int timer) const
{
    // The delay becomes a fixed time at the moment of the call. A timer of 60 fires one minute
    // after it, and an update with the same timer counts that minute afresh.
    return {title, text, GetEngine().GetClock().Now() + std::chrono::seconds(timer), "small_icon", "large_icon"};
}

} // namespace cellblock
