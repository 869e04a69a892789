#pragma once

#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/container/Injectable.h"

#include <string>
#include <vector>

namespace cellblock
{

class GameSystem;
class NavMeshAgent;
class PointsFactory;
class SeatView;
class UnitFactory;

/// Watches a game in play for what must never be: a walker who gets nowhere, a seat, a queue place or a cell count with
/// nobody behind it, and debts.
class Watchdog final : public Injectable
{
public:
    /// Seconds for which a walker may get nowhere.
    static constexpr float MAX_STANDSTILL = 5;

    /// Raised once for each trouble, however long it lasts.
    Event<const std::string&> OnStall;

    explicit Watchdog(Container& container);

    /// To be called after every frame.
    void Check();

private:
    struct Walker
    {
        const NavMeshAgent* Agent = nullptr;
        Vec3 Position;
        double Since = 0;
    };

    void CheckWalkers();
    void CheckSeats();
    void CheckCounts();
    void CheckQueues();
    void Note(std::string trouble);

    Inject<GameSystem> _game{this};
    Inject<PointsFactory> _points{this};
    Inject<UnitFactory> _units{this};
    std::vector<SeatView*> _seats;
    std::vector<Walker> _walkers;
    std::vector<std::string> _troubles;
    std::vector<std::string> _earlierTroubles;
    double _nextRound = 0;
};

} // namespace cellblock
