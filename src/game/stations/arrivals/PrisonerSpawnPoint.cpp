/*
 * Runs the first room's spawner at one interval until ChangeProgressValue switches it to another.
 */
#include "game/stations/arrivals/PrisonerSpawnPoint.h"

#include "game/units/UnitFactory.h"

namespace cellblock
{

void PrisonerSpawnPoint::SetConfig(const BasePointConfig* config)
{
    SeatSpawnerPoint::SetConfig(config);
    // Must follow the base call, which creates the timer. Without a value in the row, the current
    // interval is kept.
    _slowlySpawnValue = ValueOf(FirstRow(config), GameParamType::SlowlySpawnValue, _spawnProgress->TargetValue());
}

void PrisonerSpawnPoint::ChangeProgressValue()
{
    _spawnProgress->SetTarget(_slowlySpawnValue);
}

AIUnit* PrisonerSpawnPoint::SpawnPrisoner(PrisonerSeatView& seat)
{
    return _units->SpawnPrisonerZone1(Object(), seat);
}

} // namespace cellblock
