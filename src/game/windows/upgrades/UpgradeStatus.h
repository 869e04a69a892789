#pragma once

#include "game/core/GameParamType.h"

#include <optional>
#include <string>

namespace cellblock
{

/// Where one upgrade stands, whichever system owns it.
struct UpgradeStatus
{
    int Level = 0;
    int Price = 0;
    bool CanUpgrade = false;
    bool IsCap = false;
    float Value = 0;
    float NextValue = 0;
};

/// The value as a row words it, with a preview of the next level; nothing for a type that no row sells. `seatTime` is
/// what a room's speed shortens.
std::optional<std::string> UpgradeValueText(GameParamType type, const UpgradeStatus& status, float seatTime);

} // namespace cellblock
