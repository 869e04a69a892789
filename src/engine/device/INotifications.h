#pragma once

#include "engine/base/Clock.h"

#include <string>

namespace cellblock
{

struct NotificationChannel
{
    std::string Id;
    std::string Name;
    int Importance = 0;
    std::string Description;
};

struct Notification
{
    std::string Title;
    std::string Text;
    CalendarTime FireTime;
    std::string SmallIcon;
    std::string LargeIcon;
};

/// Notifications that the device shows by itself at a set time.
class INotifications
{
public:
    virtual ~INotifications() = default;

    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    virtual void Send(int id, const Notification& notification, const std::string& channelId) = 0;

    /// Replaces the scheduled notification with this id.
    virtual void Update(int id, const Notification& notification, const std::string& channelId) = 0;
};

} // namespace cellblock
