#pragma once

#include "game/stations/arrivals/SpawnerPoint.h"

namespace cellblock
{

class AIUnit;
class PrisonerSeatView;
class PrisonerSeatsPoint;

/// A spawner that sends a prisoner to the first free seat of its rows.
class SeatSpawnerPoint : public SpawnerPoint
{
public:
    void Describe(Fields& fields) override;

protected:
    virtual AIUnit* SpawnPrisoner(PrisonerSeatView& seat) = 0;

private:
    void TrySpawn() final;

    std::vector<PrisonerSeatsPoint*> _seatPoints;
};

} // namespace cellblock
