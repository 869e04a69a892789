#pragma once

#include "game/stations/base/BasePointView.h"

namespace cellblock
{

class UnitFactory;

/// A station that asks for a new unit at a fixed interval. The unit factory decides whether one comes.
class SpawnerPoint : public BasePointView
{
public:
    /// Starts the timer, at the interval of the first level row. A spawner has no prices and no lock.
    void SetConfig(const BasePointConfig* config) override;

protected:
    virtual void TrySpawn() = 0;

    Inject<UnitFactory> _units{this};
    GameProgress* _spawnProgress = nullptr;
};

} // namespace cellblock
