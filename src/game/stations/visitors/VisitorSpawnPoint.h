#pragma once

#include "game/stations/arrivals/SpawnerPoint.h"

namespace cellblock
{

/// Brings the visitors.
class VisitorSpawnPoint final : public SpawnerPoint
{
    void TrySpawn() override;
};

} // namespace cellblock
