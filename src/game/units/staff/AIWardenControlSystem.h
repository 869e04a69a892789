#pragma once

#include "engine/container/Injectable.h"

#include <vector>

namespace cellblock
{

class AIPolicemanWarden;
class BasePrisonCell;
class Boost;
class BoostSystem;
class LevelSystem;
class PointsFactory;
class UnitFactory;

/// Queues the cells with an angry prisoner and hands them to wardens. When several wait, it offers the warden boost.
class AIWardenControlSystem final : public Injectable
{
public:
    explicit AIWardenControlSystem(Container& container);

    /// The youngest of those who are free; null if none is.
    AIPolicemanWarden* GetFreeWarden() const;

private:
    void Init();
    void OnAggressiveEventStart(BasePrisonCell& cell);
    void OnAggressiveEventStop(BasePrisonCell& cell);
    void OnSpawnWarden(AIPolicemanWarden& warden);
    void OnRemoveWarden(AIPolicemanWarden& warden);
    void OnBoostStateChange(Boost& boost);
    void TryAssignEventForUnit(AIPolicemanWarden& warden);

    Inject<PointsFactory> _pointsFactory{this};
    Inject<UnitFactory> _unitFactory{this};
    Inject<BoostSystem> _boosts{this};
    Inject<LevelSystem> _levelSystem{this};

    /// Those that no warden has taken yet, oldest first.
    std::vector<BasePrisonCell*> _cells;
    std::vector<AIPolicemanWarden*> _units;
    bool _boostIsUsed = false;
};

} // namespace cellblock
