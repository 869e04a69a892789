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

/// Watches a game in play for what must never be: somebody who should be on his way and gets nowhere, a seat, a queue
/// place or a cell count with nobody behind it, debts, and time that stands still. It only looks: nothing it does
/// changes the game.
class Watchdog final : public Injectable
{
public:
    /// Seconds of game time for which somebody on his way may get nowhere.
    static constexpr float MAX_STANDSTILL = 5;

    /// Seconds of the frames' own time for which the game's clock may stand still, as it does while an advertisement
    /// is shown.
    static constexpr double MAX_TIME_STILL = 30;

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

    void CheckTime();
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
    double _nextRealRound = 0;
    double _gameTime = 0;
    double _timeStillSince = 0;
};

} // namespace cellblock
