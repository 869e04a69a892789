/*
 * Reads one boost, whose id, placement and duration must be given; the two delays start at 120 and
 * 30 seconds.
 */
#include "game/core/balance/BoostConfig.h"

#include "engine/data/Fields.h"

namespace cellblock
{

void BoostConfig::Describe(Fields& fields)
{
    fields.Required("Id", Id);
    fields.Required("Placement", Placement);
    fields.Optional("ParamType", ParamType);
    fields.Optional("K", K);
    fields.Required("Duration", Duration);
    fields.Optional("FirstDelay", FirstDelay);
    fields.Optional("RepeatInterval", RepeatInterval);
}

} // namespace cellblock
