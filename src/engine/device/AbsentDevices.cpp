/*
 * Stands in for haptics and notifications where a device has none: a pulse or a notification
 * becomes a line in the log.
 */
#include "engine/device/AbsentDevices.h"

#include "engine/base/Log.h"

#include <fmt/format.h>

namespace cellblock
{

void AbsentHaptics::LightImpact()
{
    _log.Info("This device has no haptics");
}

void AbsentNotifications::Send(int id, const Notification& notification, const std::string&)
{
    _log.Info(fmt::format("This device cannot show notification {}, \"{}\"", id, notification.Title));
}

} // namespace cellblock
