#pragma once

#include <string>

namespace cellblock
{

class IHaptics;
class ILinkOpener;
class INotifications;
class IPreferences;
class IWebRequests;

/// What a device says about itself.
struct SystemInfo
{
    std::string GraphicsDevice;
    std::string Processor;
    int MemoryMegabytes = 0;
};

/// What the host lends to a game. All of it must outlive the game.
struct Devices
{
    IPreferences& Preferences;
    IWebRequests& Web;
    ILinkOpener& Links;
    IHaptics& Haptics;
    INotifications& Notifications;
    SystemInfo System;
};

} // namespace cellblock
