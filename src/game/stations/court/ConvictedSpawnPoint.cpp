/*
 * Spawns a convict through the unit factory, passing this point's scene object.
 */
#include "game/stations/court/ConvictedSpawnPoint.h"

#include "game/units/UnitFactory.h"

namespace cellblock
{

void ConvictedSpawnPoint::TrySpawn()
{
    _units->SpawnConvicted(Object());
}

} // namespace cellblock
