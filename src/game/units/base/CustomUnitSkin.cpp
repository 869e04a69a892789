/*
 * Reads from the content which look this object belongs to.
 */
#include "game/units/base/CustomUnitSkin.h"

#include "engine/data/Fields.h"

namespace cellblock
{

void CustomUnitSkin::Describe(Fields& fields)
{
    fields.Required("_type", _type);
}

} // namespace cellblock
