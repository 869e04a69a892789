/*
 * Reads a unit's type, which must be given, and its optional skin and parameters.
 */
#include "game/core/balance/UnitConfig.h"

#include "engine/data/Fields.h"

namespace cellblock
{

void UnitConfig::Describe(Fields& fields)
{
    fields.Required("UnitType", UnitType);
    fields.Optional("Skin", Skin);
    fields.Optional("ParamConfigs", ParamConfigs);
}

} // namespace cellblock
