#pragma once

#include "game/core/PointType.h"
#include "game/core/balance/ParamConfig.h"

#include <vector>

namespace cellblock
{

/// What one level of a station costs, in each currency or resource.
struct CurrencyConfig
{
    int Level = 0;
    std::vector<ParamConfig> Prices;

    void Describe(Fields& fields);
};

/// The parameters of a station at one level.
struct PointLevelConfig
{
    int Level = 0;
    std::vector<ParamConfig> Params;

    void Describe(Fields& fields);
};

/// The prices and levels of a kind of station.
struct BasePointConfig
{
    PointType Type = PointType::None;
    std::vector<CurrencyConfig> Prices;
    std::vector<PointLevelConfig> Levels;

    void Describe(Fields& fields);

    /// A level without a row takes the last row; a parameter that the row lacks has the value 1.
    ParamConfig GetParam(int level, GameParamType paramType) const;
};

} // namespace cellblock
