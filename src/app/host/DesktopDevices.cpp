/*
 * Owns the desktop's devices and hands them to a game through Lend, together with a description of
 * the machine. The log's print level is set only after the preferences have been constructed.
 */
#include "app/host/DesktopDevices.h"

#include <SDL.h>
#include <fmt/format.h>

namespace cellblock
{

DesktopDevices::DesktopDevices(const std::filesystem::path& dataFolder, LogLevel printFrom)
    : _preferences(dataFolder, _log)
{
    _log.PrintFrom = printFrom;
}

Devices DesktopDevices::Lend(std::string graphicsDevice)
{
    SystemInfo system{std::move(graphicsDevice), fmt::format("{} cores", SDL_GetCPUCount()), SDL_GetSystemRAM()};
    return {_preferences, _web, _browser, _haptics, _notifications, std::move(system)};
}

bool DesktopDevices::Browser::OpenWebPage(const std::string& url)
{
    return SDL_OpenURL(url.c_str()) == 0;
}

} // namespace cellblock
