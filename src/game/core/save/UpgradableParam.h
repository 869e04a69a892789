#pragma once

#include "game/core/balance/UpgradeParamConfig.h"

namespace cellblock
{

/// An upgrade with a copy of the balance row of its current level. It is saved as it stands.
struct UpgradableParam
{
    cellblock::GameParamType GameParamType = cellblock::GameParamType::None;
    cellblock::ParamValueConfig ParamValueConfig;

    bool operator==(const UpgradableParam&) const = default;
};

} // namespace cellblock
