/*
 * Fills a place's station type and number from optional fields.
 */
#include "game/stations/base/PointIdentifier.h"

#include "engine/data/Fields.h"

namespace cellblock
{

void PointIdentifier::Describe(Fields& fields)
{
    fields.Optional("Type", Type);
    fields.Optional("Id", Id);
}

} // namespace cellblock
