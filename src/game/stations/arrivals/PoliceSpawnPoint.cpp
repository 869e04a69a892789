/*
 * Adds the post's place in the scene and its kind of staff to the common station fields.
 */
#include "game/stations/arrivals/PoliceSpawnPoint.h"

#include "engine/scene/References.h"

namespace cellblock
{

void PoliceSpawnPoint::Describe(Fields& fields)
{
    BasePointView::Describe(fields);
    fields.Required("_spawnPoint", _spawnPoint);
    fields.Required("_policeType", _policeType);
}

} // namespace cellblock
