#pragma once

#include "game/services/notifications/IPushNotification.h"

namespace cellblock
{

/// No notifications are shown on this platform.
class PushNotificationIos final : public IPushNotification
{
public:
    void Init() override {}
    void SendNotification(int, const std::string&, const std::string&, int) override {}
    void UpdateScheduledNotification(int, const std::string&, const std::string&, int) override {}
};

} // namespace cellblock
