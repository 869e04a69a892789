#include "autoplay/Watchdog.h"

#include "engine/Engine.h"
#include "engine/navigation/Navigation.h"
#include "engine/scene/Scene.h"
#include "game/core/GameSystem.h"
#include "game/stations/base/PointsFactory.h"
#include "game/stations/cells/BasePrisonCell.h"
#include "game/stations/cells/PrisonerSeatView.h"
#include "game/stations/court/JudgePoint.h"
#include "game/stations/registers/AIUnitStayPoint.h"
#include "game/units/UnitFactory.h"
#include "game/units/prisoners/AIUnit.h"

#include <fmt/format.h>

#include <algorithm>

namespace cellblock
{

namespace
{

constexpr double ROUND_INTERVAL = 0.5;
constexpr float MIN_PROGRESS = 0.1f;

} // namespace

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
    const double now = GetEngine().GetClock().Time();
    if (now < _nextRound)
        return;

    _nextRound = now + ROUND_INTERVAL;
    _earlierTroubles = std::exchange(_troubles, {});
    CheckWalkers();
    CheckSeats();
    CheckCounts();
    CheckQueues();
}

void Watchdog::CheckWalkers()
{
    const double now = GetEngine().GetClock().Time();
    const std::vector<Walker> earlier = std::exchange(_walkers, {});
    for (NavMeshAgent* agent : GetEngine().GetNavigation().Agents())
    {
        if (!agent->IsUnderWay())
            continue;

        const auto known = std::ranges::find(earlier, agent, &Walker::Agent);
        const bool stands = known != earlier.end() && glm::distance(known->Position, agent->Position()) < MIN_PROGRESS;
        const Walker& walker = _walkers.emplace_back(stands ? *known : Walker{agent, agent->Position(), now});
        if (now - walker.Since > MAX_STANDSTILL)
            Note(fmt::format("{} is stuck at ({:.2f}, {:.2f}) on the way to ({:.2f}, {:.2f})", agent->Object().Path(),
                             walker.Position.x, walker.Position.z, agent->Destination().x, agent->Destination().z));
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
        const auto* unit = dynamic_cast<const AIUnit*>(place->CurrentUnit());
        const bool isHeld = unit ? unit->CurrentPoint() == place : place->CurrentUnit() != nullptr;
        if (!place->IsFree && !isHeld)
            Note(fmt::format("{} is held by nobody", place->Object().Path()));
    }
}

void Watchdog::Note(std::string trouble)
{
    if (std::ranges::count(_earlierTroubles, trouble) == 0)
        OnStall.Raise(trouble);
    _troubles.push_back(std::move(trouble));
}

} // namespace cellblock
