/*
 * Reads a parameter's type and base value, both of which must be given.
 */
#include "game/core/balance/ParamConfig.h"

#include "engine/data/Fields.h"

namespace cellblock
{

void ParamConfig::Describe(Fields& fields)
{
    fields.Required("ParamType", ParamType);
    fields.Required("BaseValue", BaseValue);
}

} // namespace cellblock
