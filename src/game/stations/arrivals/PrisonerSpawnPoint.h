#pragma once

#include "game/stations/arrivals/SeatSpawnerPoint.h"

namespace cellblock
{

/// Brings the prisoners of the first room.
class PrisonerSpawnPoint final : public SeatSpawnerPoint
{
public:
    /// Slows down from the tutorial's pace to that of normal play.
    void ChangeProgressValue();

    void SetConfig(const BasePointConfig* config) override;

private:
    AIUnit* SpawnPrisoner(PrisonerSeatView& seat) override;

    float _slowlySpawnValue = 0;
};

} // namespace cellblock
