#pragma once

#include "engine/device/INotifications.h"

namespace cellblock
{

/// Local notifications, whatever the platform. A notification fires `timer` seconds from now.
class IPushNotification
{
public:
    virtual ~IPushNotification() = default;

    virtual void Init() = 0;
    virtual void SendNotification(int id, const std::string& title, const std::string& text, int timer) = 0;
    virtual void UpdateScheduledNotification(int id, const std::string& title, const std::string& text, int timer) = 0;
    virtual Notification CreateNotification(int, const std::string&, const std::string&, int) const { return {}; }
};

} // namespace cellblock
