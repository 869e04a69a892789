/*
 * Binds each jump and layout setting of an item to a field of the same name, and requires none of
 * them.
 */
#include "game/ui_framework/ItemConfig.h"

#include "engine/data/Fields.h"

namespace cellblock
{

void ItemConfig::Describe(Fields& fields)
{
    fields.Optional("DropRange", DropRange);
    fields.Optional("JumpForce", JumpForce);
    fields.Optional("JumpTime", JumpTime);
    fields.Optional("PositionStep", PositionStep);
    fields.Optional("PositionStepX", PositionStepX);
}

} // namespace cellblock
