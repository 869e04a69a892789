/*
 * Matches angry cells with free wardens from both sides: a new cell looks for a warden, and a
 * warden who spawns or becomes free looks for a cell. Both ways end in TryAssignEventForUnit,
 * which moves the oldest cell from the queue to the warden. Nothing is connected until the game
 * starts, when Init subscribes to the cells, the unit factory and the boosts.
 */
#include "game/units/staff/AIWardenControlSystem.h"

#include "game/core/LevelSystem.h"
#include "game/progression/BoostSystem.h"
#include "game/stations/base/PointsFactory.h"
#include "game/stations/cells/BasePrisonCell.h"
#include "game/units/UnitFactory.h"
#include "game/units/staff/AIPolicemanWarden.h"

#include <algorithm>

namespace cellblock
{

namespace
{

/// With this many cells still waiting after one was calmed, the boost is offered.
constexpr std::size_t CELLS_FOR_OFFER = 2;

} // namespace

AIWardenControlSystem::AIWardenControlSystem(Container& container) : Injectable(container)
{
    _levelSystem->OnGameStart.Add(this, &AIWardenControlSystem::Init);
}

AIPolicemanWarden* AIWardenControlSystem::GetFreeWarden() const
{
    // Wardens are appended as they spawn, so the search runs backwards: of three with the first
    // two free, it returns the second.
    const auto warden = std::find_if(_units.rbegin(), _units.rend(), std::mem_fn(&AIPolicemanWarden::IsFree));
    return warden == _units.rend() ? nullptr : *warden;
}

void AIWardenControlSystem::Init()
{
    _levelSystem->OnGameStart.Remove(this, &AIWardenControlSystem::Init);
    // Cells of CellType2 are not watched, so they never enter the queue.
    for (BasePrisonCell* cell : _pointsFactory->GetPointsViewTypeOf<BasePrisonCell>(PointType::CellType1))
    {
        cell->AggressiveEventStart.Add(this, &AIWardenControlSystem::OnAggressiveEventStart);
        cell->AggressiveEventStop.Add(this, &AIWardenControlSystem::OnAggressiveEventStop);
    }
    _unitFactory->OnSpawnWarden.Add(this, &AIWardenControlSystem::OnSpawnWarden);
    _unitFactory->OnRemoveWarden.Add(this, &AIWardenControlSystem::OnRemoveWarden);
    _boosts->BoostStateChangedEvent.Add(this, &AIWardenControlSystem::OnBoostStateChange);
}

void AIWardenControlSystem::OnAggressiveEventStart(BasePrisonCell& cell)
{
    _cells.push_back(&cell);
    if (AIPolicemanWarden* warden = GetFreeWarden())
        TryAssignEventForUnit(*warden);
}

void AIWardenControlSystem::OnAggressiveEventStop(BasePrisonCell& cell)
{
    // Does nothing for a cell that a warden has already taken, as that one has left the queue.
    std::erase(_cells, &cell);
    if (_boostIsUsed || _cells.size() < CELLS_FOR_OFFER)
        return;

    Boost* boost = _boosts->GetAdBoost(AdPlacement::BoostWardenPoliceman);
    // A boost that fails this test leaves _boostIsUsed false, so a later calming can try again.
    // Once offered, it is not offered again.
    if (boost && boost->Counter() <= 0 && !boost->IsActive())
    {
        _boostIsUsed = true;
        boost->SetReady();
    }
}

void AIWardenControlSystem::OnSpawnWarden(AIPolicemanWarden& warden)
{
    _units.push_back(&warden);
    warden.OnFree.Add(this, &AIWardenControlSystem::TryAssignEventForUnit);
    // A new warden enters Idle, which raises no OnFree, so waiting cells must be tried here.
    TryAssignEventForUnit(warden);
}

void AIWardenControlSystem::OnRemoveWarden(AIPolicemanWarden& warden)
{
    warden.OnFree.RemoveAll(this);
    if (BasePrisonCell* cell = warden.AssignedCell())
    {
        // The cell joins the end of the queue unless another warden is free. The leaving one is
        // still in _units, but having a cell he is busy and is not chosen.
        OnAggressiveEventStart(*cell);
        warden.UnassignCell();
    }
    std::erase(_units, &warden);
}

void AIWardenControlSystem::OnBoostStateChange(Boost& boost)
{
    if (boost.Config().Placement == AdPlacement::BoostWardenPoliceman && boost.IsActive())
        _unitFactory->SpawnAIPoliceman(UnitType::AIPolicemanWarden);
}

void AIWardenControlSystem::TryAssignEventForUnit(AIPolicemanWarden& warden)
{
    if (_cells.empty())
        return;

    BasePrisonCell& cell = *_cells.front();
    _cells.erase(_cells.begin());
    warden.AssignCell(cell);
}

} // namespace cellblock
