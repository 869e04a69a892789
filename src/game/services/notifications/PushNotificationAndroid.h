/*
 * Declares local notifications for Android, where sending and updating share CreateNotification
 * and the channel that Init sets up.
 */
#pragma once

#include "engine/container/Injectable.h"
#include "game/services/notifications/IPushNotification.h"

namespace cellblock
{

/// Sends notifications on one channel, which is named after the application.
class PushNotificationAndroid final : public Injectable, public IPushNotification
{
public:
    using Injectable::Injectable;

    void Init() override;
    void SendNotification(int id, const std::string& title, const std::string& text, int timer) override;
    void UpdateScheduledNotification(int id, const std::string& title, const std::string& text, int timer) override;
    // The id does not enter the result; the device gets it separately, beside the notification.
    Notification CreateNotification(int id, const std::string& title, const std::string& text,
                                    int timer) const override;

private:
    Inject<INotifications> _device{this};
    // Empty until Init, which has to run before anything is sent or updated.
    std::string _channelId;
};

} // namespace cellblock
