#pragma once

#include "game/core/UnitSkinType.h"
#include "game/core/UnitType.h"
#include "game/core/balance/ParamConfig.h"

#include <vector>

namespace cellblock
{

/// The parameters that a kind of unit starts with.
struct UnitConfig
{
    cellblock::UnitType UnitType = cellblock::UnitType::Player;
    UnitSkinType Skin = UnitSkinType::None;
    std::vector<ParamConfig> ParamConfigs;

    void Describe(Fields& fields);
};

} // namespace cellblock
