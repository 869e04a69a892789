/*
 * Fills seats one at a time: each timer tick makes at most one prisoner, for the first row in list
 * order with a free seat.
 */
#include "game/stations/arrivals/SeatSpawnerPoint.h"

#include "engine/scene/References.h"
#include "game/stations/arrivals/PrisonerSeatsPoint.h"
#include "game/stations/cells/PrisonerSeatView.h"
#include "game/units/prisoners/AIUnit.h"

namespace cellblock
{

void SeatSpawnerPoint::Describe(Fields& fields)
{
    SpawnerPoint::Describe(fields);
    fields.Required("_seatPoints", _seatPoints);
}

void SeatSpawnerPoint::TrySpawn()
{
    for (PrisonerSeatsPoint* row : _seatPoints)
    {
        PrisonerSeatView* seat = row->GetFreePoint();
        if (!seat)
            continue;

        if (AIUnit* unit = SpawnPrisoner(*seat))
        {
            // The seat is taken only if a prisoner really came; otherwise it stays free for the
            // next tick.
            seat->IsFree = false;
            unit->SetOwner(*row, false);
        }
        return;
    }
}

} // namespace cellblock
