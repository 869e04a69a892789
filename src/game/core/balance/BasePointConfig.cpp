/*
 * Reads the prices and levels of a station and looks up a parameter for a level, with fallbacks
 * that always give the caller a value.
 */
#include "game/core/balance/BasePointConfig.h"

#include "engine/data/Fields.h"

#include <algorithm>

namespace cellblock
{

void CurrencyConfig::Describe(Fields& fields)
{
    fields.Required("Level", Level);
    fields.Required("Prices", Prices);
}

void PointLevelConfig::Describe(Fields& fields)
{
    fields.Required("Level", Level);
    fields.Optional("Params", Params);
}

void BasePointConfig::Describe(Fields& fields)
{
    fields.Optional("Type", Type);
    fields.Optional("Prices", Prices);
    fields.Optional("Levels", Levels);
}

ParamConfig BasePointConfig::GetParam(int level, GameParamType paramType) const
{
    const ParamConfig neutral{paramType, 1};
    if (Levels.empty())
        return neutral;

    // Looks for the exact level and otherwise takes the row that stands last, not the nearest one:
    // with rows 1, 2 and 3, both level 5 and level 0 get row 3. The early return above keeps
    // back() from being called on an empty list.
    const auto row = std::ranges::find(Levels, level, &PointLevelConfig::Level);
    const std::vector<ParamConfig>& params = (row == Levels.end() ? Levels.back() : *row).Params;
    const auto param = std::ranges::find(params, paramType, &ParamConfig::ParamType);
    return param == params.end() ? neutral : *param;
}

} // namespace cellblock
