#pragma once

#include <filesystem>

namespace cellblock
{

class Container;
struct Devices;
struct GameConfigs;

/// Binds what stands outside the scene: the device, the outside services, the configuration, flags and analytics.
void InstallProject(Container& container, const Devices& devices, const GameConfigs& configs,
                    const std::filesystem::path& dataFolder);

} // namespace cellblock
