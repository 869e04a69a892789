#pragma once

#include "game/stations/arrivals/SeatSpawnerPoint.h"

namespace cellblock
{

/// Brings the prisoners of the wing, once its activation station is bought.
class SimplePrisonerSpawnPoint final : public SeatSpawnerPoint
{
public:
    void SetConfig(const BasePointConfig* config) override;
    void Describe(Fields& fields) override;

private:
    AIUnit* SpawnPrisoner(PrisonerSeatView& seat) override;
    void ActivationPointBought();

    BasePointView* _activationPoint = nullptr;
};

} // namespace cellblock
