#pragma once

#include "engine/base/Log.h"
#include "engine/device/AbsentDevices.h"
#include "engine/device/CurlWebRequests.h"
#include "engine/device/Devices.h"
#include "engine/device/FilePreferences.h"
#include "engine/device/ILinkOpener.h"

namespace cellblock
{

/// What a desktop offers a game: a store in a folder, the web and a browser; no haptics and no notifications.
class DesktopDevices
{
public:
    /// Throws if the folder cannot be written, or another game has it.
    DesktopDevices(const std::filesystem::path& dataFolder, LogLevel printFrom);

    Devices Lend(std::string graphicsDevice);

private:
    class Browser final : public ILinkOpener
    {
        bool OpenWebPage(const std::string& url) override;
    };

    Log _log;
    FilePreferences _preferences;
    CurlWebRequests _web;
    Browser _browser;
    AbsentHaptics _haptics{_log};
    AbsentNotifications _notifications{_log};
};

} // namespace cellblock
