/*
 * Reads the levels of an upgrade and finds one by its number. Reading insists on a level 1, the
 * level at which UpgradeList::Init starts.
 */
#include "game/core/balance/UpgradeParamConfig.h"

#include "engine/data/Fields.h"

#include <algorithm>

namespace cellblock
{

void ParamValueConfig::Describe(Fields& fields)
{
    fields.Required("Level", Level);
    fields.Optional("Price", Price);
    fields.Required("Value", Value);
}

void UpgradeParamConfig::Describe(Fields& fields)
{
    fields.Required("Type", Type);
    fields.Required("ParamValueConfigs", ParamValueConfigs);
    fields.Check(FindLevel(1) != nullptr, "ParamValueConfigs", "there is no level 1");
}

// Matches the Level field, not the position, so rows may stand in any order; the first of two
// equal levels wins. The pointer leads into the vector and is good only until that changes.
const ParamValueConfig* UpgradeParamConfig::FindLevel(int level) const
{
    const auto row = std::ranges::find(ParamValueConfigs, level, &ParamValueConfig::Level);
    return row == ParamValueConfigs.end() ? nullptr : &*row;
}

} // namespace cellblock
