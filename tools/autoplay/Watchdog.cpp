/*
 * Looks over the running game in rounds and raises OnStall for what should not last: game time
 * that stands still, walkers that get nowhere, and seats, counts and queue places that disagree
 * with the units said to fill them. Check sets the last round's troubles aside and runs the
 * checks, which hand their findings to Note; that raises only those the last round did not have. A
 * trouble is known by its text alone, so whatever a message prints decides whether it counts as
 * new. Money below zero is raised apart from the rounds.
 */
#include "autoplay/Watchdog.h"

#include "engine/Engine.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Shape.h"
#include "engine/scene/Scene.h"
#include "game/core/GameSystem.h"
#include "game/stations/base/PointsFactory.h"
#include "game/stations/cells/BasePrisonCell.h"
#include "game/stations/cells/PrisonerSeatView.h"
#include "game/stations/court/JudgePoint.h"
#include "game/stations/registers/AIUnitStayPoint.h"
#include "game/units/UnitFactory.h"
#include "game/units/base/BaseUnitView.h"
#include "game/units/prisoners/AIUnit.h"

#include <fmt/format.h>

#include <algorithm>

namespace cellblock
{

namespace
{

constexpr double ROUND_INTERVAL = 0.5;
constexpr float MIN_PROGRESS = 0.1f;

/// Beyond its stopping distance, what an agent may lack of its goal when it has arrived.
constexpr float ARRIVAL_TOLERANCE = 0.02f;

/// Where somebody should be going, if he should be on his way: he has not arrived, and whatever stopped his agent, his
/// state says that he walks. A follower's goal is a person, and his place in the line behind him may lie short of it.
std::optional<Vec3> ShouldWalk(const NavMeshAgent& agent)
{
    const std::optional<Vec3> goal = agent.Goal();
    const float distance = goal ? glm::length(ToPlan(*goal - agent.Object().Position())) : 0;
    // Measured on the floor plan, height left out. An agent with a stopping distance of 0.5 has
    // arrived at 0.52, if EXACT is no larger.
    if (!goal || distance <= std::max(agent.StoppingDistance, NavMeshAgent::EXACT) + ARRIVAL_TOLERANCE)
        return std::nullopt;

    const auto* unit = agent.Object().GetComponent<BaseUnitView>();
    if (!unit)
        return agent.IsStopped ? std::nullopt : goal;

    switch (unit->State())
    {
    case UnitState::Moving:
    case UnitState::MovingToCell:
    case UnitState::Leaving:
    case UnitState::VisitorSeat:
    case UnitState::Register:
    case UnitState::MovingToAggressive:
    case UnitState::MoveToSeat:
        return goal;
    // A state not listed counts as standing, so a new walking state has to be added above or its
    // stuck walkers go unnoticed.
    default:
        return std::nullopt;
    }
}

} // namespace

// The seats are gathered once, hidden ones too, so a seat added to the scene later is not checked.
Watchdog::Watchdog(Container& container)
    : Injectable(container),
      _seats(GetEngine().GetScene().Root().GetComponentsInChildren<SeatView>(Search::WithInactive))
{
    _game->Soft().UpdatedEvent.Add(this, [this] {
        if (_game->Soft().Value() < 0)
            OnStall.Raise(fmt::format("The money has fallen to {}", _game->Soft().Value()));
    });
}

void Watchdog::Check()
{
    // Rounds go by both clocks, so that a game whose time stands still is seen too.
    const Clock& clock = GetEngine().GetClock();
    // Either clock can start a round: at four times the speed, game time brings one about every
    // 0.125 s of real time, and at a standstill real time brings one every 0.5 s.
    if (clock.Time() < _nextRound && clock.RealTime() < _nextRealRound)
        return;

    _nextRound = clock.Time() + ROUND_INTERVAL;
    _nextRealRound = clock.RealTime() + ROUND_INTERVAL;
    _earlierTroubles = std::exchange(_troubles, {});
    CheckTime();
    CheckWalkers();
    CheckSeats();
    CheckCounts();
    CheckQueues();
}

void Watchdog::CheckTime()
{
    const Clock& clock = GetEngine().GetClock();
    // _gameTime keeps its value while time stands still, so the message stays the same and is
    // raised once.
    if (clock.Time() > std::exchange(_gameTime, clock.Time()))
        _timeStillSince = clock.RealTime();
    if (const double still = clock.RealTime() - _timeStillSince; still > MAX_TIME_STILL)
        Note(fmt::format("The game's time has stood still at {:.1f} s for more than {:.0f} s", _gameTime,
                         MAX_TIME_STILL));
}

void Watchdog::CheckWalkers()
{
    const double now = GetEngine().GetClock().Time();
    const std::vector<Walker> earlier = std::exchange(_walkers, {});
    for (const NavMeshAgent* agent : GetEngine().GetNavigation().Agents())
    {
        const std::optional<Vec3> goal = ShouldWalk(*agent);
        if (!goal)
            continue;

        const Vec3 position = agent->Object().Position();
        const auto known = std::ranges::find(earlier, agent, &Walker::Agent);
        const bool stands = known != earlier.end() && glm::distance(known->Position, position) < MIN_PROGRESS;
        // A walker keeps the place and time of his first record until he is 0.1 from that place,
        // so slow progress adds up: at 0.04 a round he is 0.12 away in the third and starts
        // afresh.
        const Walker& walker = _walkers.emplace_back(stands ? *known : Walker{agent, position, now});
        if (now - walker.Since > MAX_STANDSTILL)
            Note(fmt::format("{} is stuck at ({:.2f}, {:.2f}) on the way to ({:.2f}, {:.2f})", agent->Object().Path(),
                             walker.Position.x, walker.Position.z, goal->x, goal->z));
    }
}

void Watchdog::CheckSeats()
{
    for (SeatView* seat : _seats)
    {
        // Convicts' and visitors' seats count as taken while they are hidden. Prisoners use theirs even then.
        const bool isInUse = seat->Object().IsActiveSelf() || dynamic_cast<PrisonerSeatView*>(seat);
        if (!seat->IsFree && isInUse && std::ranges::count(_units->GetAllUnit(), seat, &AIUnit::CurrentSeat) == 0)
            Note(fmt::format("{} is taken by nobody", seat->Object().Path()));
    }
}

void Watchdog::CheckCounts()
{
    const auto check = [this](const BasePointView& station, int counted, std::ptrdiff_t present) {
        if (counted != present)
            Note(fmt::format("{} counts {} and holds {}", station.Object().Path(), counted, present));
    };

    const UnitFactory::Units& units = _units->GetAllUnit();
    for (const PointType type : {PointType::CellType1, PointType::CellType2})
    {
        for (BasePrisonCell* cell : _points->GetPointsViewTypeOf<BasePrisonCell>(type))
            check(*cell, cell->PrisonerCount(), std::ranges::count(units, cell, &AIUnit::CurrentCell));
    }
    for (const JudgePoint* judge : _points->GetPointsViewTypeOf<JudgePoint>(PointType::JudgePoint))
    {
        // One sent to the judge who has no seat yet is left out of the count.
        const auto isHeard = [judge](const AIUnit* unit) {
            return unit->CurrentJudge() == judge && unit->CurrentSeat();
        };
        check(*judge, judge->PrisonerCount(), std::ranges::count_if(units, isHeard));
    }
}

void Watchdog::CheckQueues()
{
    for (const AIUnitStayPoint* place : _points->GetPointsViewTypeOf<AIUnitStayPoint>(PointType::StayPoint))
    {
        // An AIUnit holds the place only if it points back to it; any other unit holds it by being
        // there. On an empty place the cast gives null, and isHeld is false.
        const auto* unit = dynamic_cast<const AIUnit*>(place->CurrentUnit());
        const bool isHeld = unit ? unit->CurrentPoint() == place : place->CurrentUnit() != nullptr;
        if (!place->IsFree && !isHeld)
            Note(fmt::format("{} is held by nobody", place->Object().Path()));
    }
}

void Watchdog::Note(std::string trouble)
{
    // A lasting trouble is raised in its first round only, yet noted in every one: were it noted
    // just when raised, it would be raised again every second round.
    if (std::ranges::count(_earlierTroubles, trouble) == 0)
        OnStall.Raise(trouble);
    _troubles.push_back(std::move(trouble));
}

} // namespace cellblock
