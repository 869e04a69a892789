/*
 * Reads one tutorial step; its region, part, step number and action must be given, the texts may
 * be left out.
 */
#include "game/core/balance/TutorialConfig.h"

#include "engine/data/Fields.h"

namespace cellblock
{

void TutorialConfig::Describe(Fields& fields)
{
    fields.Required("Region", Region);
    fields.Required("PartId", PartId);
    fields.Required("StepId", StepId);
    fields.Required("StepAction", StepAction);
    fields.Optional("StepActionParam1", StepActionParam1);
    fields.Optional("AnalyticsStep", AnalyticsStep);
    fields.Optional("StepActionParam2", StepActionParam2);
}

} // namespace cellblock
