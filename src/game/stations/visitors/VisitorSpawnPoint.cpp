/*
 * Asks the unit factory for a visitor, passing this point's object.
 */
#include "game/stations/visitors/VisitorSpawnPoint.h"

#include "game/units/UnitFactory.h"

namespace cellblock
{

void VisitorSpawnPoint::TrySpawn()
{
    _units->SpawnVisitor(Object());
}

} // namespace cellblock
