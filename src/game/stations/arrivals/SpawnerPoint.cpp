/*
 * Starts a looping timer that calls the derived TrySpawn, with an interval of 1 if the row gives
 * none.
 */
#include "game/stations/arrivals/SpawnerPoint.h"

namespace cellblock
{

void SpawnerPoint::SetConfig(const BasePointConfig* config)
{
    const float interval = ValueOf(FirstRow(config), GameParamType::Timer, 1);
    _spawnProgress = &CreateTimer(GameParamType::Timer, interval, true, {this, &SpawnerPoint::TrySpawn}).Play();
}

} // namespace cellblock
