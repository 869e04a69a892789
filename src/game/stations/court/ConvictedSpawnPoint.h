#pragma once

#include "game/stations/arrivals/SpawnerPoint.h"

namespace cellblock
{

/// Brings the convicts.
class ConvictedSpawnPoint final : public SpawnerPoint
{
    void TrySpawn() override;
};

} // namespace cellblock
