/*
 * Runs the wing's spawner, holding its timer until the activation station is bought, or from the
 * start if there is none.
 */
#include "game/stations/arrivals/SimplePrisonerSpawnPoint.h"

#include "engine/scene/References.h"
#include "game/units/UnitFactory.h"

namespace cellblock
{

void SimplePrisonerSpawnPoint::Describe(Fields& fields)
{
    SeatSpawnerPoint::Describe(fields);
    fields.Optional("_activationPoint", _activationPoint);
}

void SimplePrisonerSpawnPoint::SetConfig(const BasePointConfig* config)
{
    BasePointView::SetConfig(config); // NOLINT(bugprone-parent-virtual-call): the spawners' own leaves it out.
    SeatSpawnerPoint::SetConfig(config);
    if (_activationPoint)
    {
        // The base call has just started the timer, so the pause has to come after it.
        _spawnProgress->Pause();
        // OnBought is also raised when a saved purchase is restored, so that starts the timer too.
        _activationPoint->OnBought.AddOnce(this, &SimplePrisonerSpawnPoint::ActivationPointBought);
    }
}

void SimplePrisonerSpawnPoint::ActivationPointBought()
{
    _activationPoint->OnBought.RemoveAll(this);
    _spawnProgress->Play();
}

AIUnit* SimplePrisonerSpawnPoint::SpawnPrisoner(PrisonerSeatView& seat)
{
    return _units->SpawnPrisonerZone2(Object(), seat);
}

} // namespace cellblock
