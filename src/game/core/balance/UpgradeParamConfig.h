#pragma once

#include "game/core/GameParamType.h"

#include <vector>

namespace cellblock
{

class Fields;

/// One level of an upgrade: the value it grants, and the price of the level after it.
struct ParamValueConfig
{
    int Level = 0;
    int Price = 0;
    float Value = 0;

    void Describe(Fields& fields);
    bool operator==(const ParamValueConfig&) const = default;
};

/// The levels of an upgrade.
struct UpgradeParamConfig
{
    GameParamType Type = GameParamType::None;
    std::vector<ParamValueConfig> ParamValueConfigs;

    void Describe(Fields& fields);

    /// Null if there is no such level.
    const ParamValueConfig* FindLevel(int level) const;
};

} // namespace cellblock
