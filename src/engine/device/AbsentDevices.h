#pragma once

#include "engine/device/IHaptics.h"
#include "engine/device/INotifications.h"

namespace cellblock
{

class Log;

/// For a device that has no motor: it notes the pulse in the log.
class AbsentHaptics final : public IHaptics
{
public:
    explicit AbsentHaptics(Log& log) : _log(log) {}

    void LightImpact() override;

private:
    Log& _log;
};

/// For a device that shows no notifications: it notes them in the log.
class AbsentNotifications final : public INotifications
{
public:
    explicit AbsentNotifications(Log& log) : _log(log) {}

    void RegisterChannel(const NotificationChannel&) override {}
    void Send(int id, const Notification& notification, const std::string& channelId) override;
    void Update(int id, const Notification& notification, const std::string& channelId) override
    {
        Send(id, notification, channelId);
    }

private:
    Log& _log;
};

} // namespace cellblock
