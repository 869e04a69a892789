/*
 * Runs a state machine in which Tick calls the step for the current duty once Approach reports
 * arrival. Taking a prisoner sets off the owner change that leads to TryFindCell, where a follower
 * is matched with a cell and he is sent there or to his post. After a delivery the same search
 * serves the next follower, until none is left. Followers are not stored here but read from the
 * unit factory by owner.
 */
#include "game/units/staff/AIPolicemanSecurity.h"

#include "engine/scene/SceneObject.h"
#include "game/stations/base/PointsFactory.h"
#include "game/stations/cells/BasePrisonCell.h"
#include "game/units/UnitFactory.h"
#include "game/units/prisoners/AIUnit.h"
#include "game/units/staff/AIPoliceSystem.h"

namespace cellblock
{

namespace
{

using Duty = AIPolicemanSecurityState;

} // namespace

const std::vector<AIUnit*>& AIPolicemanSecurity::Criminals() const
{
    return _unitFactory->GetAllUnitsByOwner(*this);
}

void AIPolicemanSecurity::ApplyCapacity(int capacity)
{
    _criminalCapacity = capacity;
    // A larger capacity can free him at once: going from 1 to 2 with one follower, 1 >= 2 is false
    // and OnFree is raised.
    MakeFree();
}

void AIPolicemanSecurity::GoToCriminal(AIUnit& unit)
{
    SetCurrentCriminal(&unit);
    unit.OnChangeOwner.Add(this, &AIPolicemanSecurity::OnCriminalChangeOwner);
    SetDestination(unit.Object().Position());
    SetPolicemanState(Duty::GoToCriminal);
}

void AIPolicemanSecurity::WaitForEmptyCells()
{
    SetPolicemanState(Duty::WaitFreeCell);
}

void AIPolicemanSecurity::CheckCell()
{
    if (_policemanSecurityState == Duty::GoToCell && !_currentCell->HaveEmptyPlace() && _currentCriminal &&
        _currentCriminal->State() != UnitState::Waiting)
    {
        TryFindCell();
    }
    else if (_policemanSecurityState == Duty::Idle && !Criminals().empty())
    {
        SetCurrentCriminal(Criminals().front());
        TryFindCell();
    }
}

void AIPolicemanSecurity::Reinitialize(const UnitConfig& config)
{
    // Comes before the switch to Idle, whose MakeFree could otherwise call handlers from his
    // previous use. New handlers must subscribe after this call.
    OnFree.Clear();
    SetCurrentCriminal(nullptr);
    Configure(config);
    SetPolicemanState(Duty::Idle);
}

void AIPolicemanSecurity::Tick(float deltaTime)
{
    const Duty duty = _policemanSecurityState;
    if (duty == Duty::GoToCriminal && Approach(deltaTime))
        TryTakeCriminal();
    else if (duty == Duty::GoToCell && Approach(deltaTime))
        TryPutCriminal();
    else if (duty == Duty::GoToSpawn && Approach(deltaTime))
        OnSpawnPoint();
    else if (duty == Duty::WaitFreeCell && Approach(deltaTime))
        WaitingOnSpawn();
}

void AIPolicemanSecurity::SetPolicemanState(Duty state)
{
    // Repeating a duty does nothing, so OnFree is not raised again and _waitingOnSpawn keeps its
    // value.
    if (std::exchange(_policemanSecurityState, state) == state || state == Duty::None)
        return;

    SetState(state == Duty::Idle || state == Duty::TakeCriminal ? UnitState::Idle : UnitState::Moving);
    if (state == Duty::Idle || state == Duty::GoToSpawn)
    {
        MakeFree();
    }
    else if (state == Duty::WaitFreeCell)
    {
        _waitingOnSpawn = false;
        SetDestination(_spawnPosition);
    }
    else
    {
        MakeBusy();
    }
}

void AIPolicemanSecurity::MakeFree()
{
    // Until ApplyCapacity has run the capacity is 0, and 0 >= 0 returns here without freeing him.
    if (std::ssize(Criminals()) >= _criminalCapacity)
        return;

    _isFree = true;
    OnFree.Raise(*this);
}

void AIPolicemanSecurity::SetCurrentCriminal(AIUnit* unit)
{
    if (_currentCriminal)
        _currentCriminal->OnChangeOwner.RemoveAll(this);
    _currentCriminal = unit;
}

void AIPolicemanSecurity::TryTakeCriminal()
{
    if (std::ssize(Criminals()) >= _criminalCapacity || !_aiPoliceSystem->HaveCriminal())
    {
        // The cell must be one for his followers, not for somebody he has not taken.
        SetCurrentCriminal(nullptr);
        TryFindCell();
        return;
    }
    if (!_currentCriminal->CanStartTake())
    {
        GoToSpawn();
        return;
    }

    // Set before StartTake, because the handler reached from there chooses the next duty, which
    // this would overwrite.
    SetPolicemanState(Duty::TakeCriminal);
    AIUnit& criminal = *_currentCriminal;
    criminal.SetOwner(*this, false);
    criminal.StartTake(Object()); // Reaches OnCriminalChangeOwner, which chooses the cell.
    criminal.ChangeSpeed(*this);
    criminal.OnMoveToCell.Add(this, &AIPolicemanSecurity::RemoveUnit);
    // Comes last, since a handler may send him to another prisoner and choosing the cell
    // afterwards would overwrite that destination. He can thus gather more followers on the way.
    MakeFree();
}

void AIPolicemanSecurity::OnCriminalChangeOwner(AIUnit& unit, IUnitOwner* owner)
{
    unit.OnChangeOwner.RemoveAll(this);
    if (owner == this)
        TryFindCell();
    else
        GoToSpawn();
}

void AIPolicemanSecurity::TryFindCell()
{
    if (!_currentCriminal)
    {
        if (Criminals().empty())
        {
            GoToSpawn();
            return;
        }
        SetCurrentCriminal(Criminals().front());
    }

    _currentCell = FindFreeCell();
    // When he switches between cells the duty stays GoToCell and SetPolicemanState returns early,
    // so the new destination alone redirects him.
    if (_currentCell)
        SetDestination(_currentCell->AIPoint().Position());
    SetPolicemanState(_currentCell ? Duty::GoToCell : Duty::WaitFreeCell);
}

// Needs _currentCriminal, which TryFindCell sets first. CellType2 is searched only if no CellType1
// cell suits.
BasePrisonCell* AIPolicemanSecurity::FindFreeCell() const
{
    const auto suits = [this](const BasePrisonCell& cell) {
        return cell.IsBought() && cell.HaveEmptyPlace() && cell.Accepts(_currentCriminal->Skin);
    };
    auto* single = _pointsFactory->FindPoint<BasePrisonCell>(PointType::CellType1, suits);
    return single ? single : _pointsFactory->FindPoint<BasePrisonCell>(PointType::CellType2, suits);
}

void AIPolicemanSecurity::TryPutCriminal()
{
    _currentCell->TryPutCriminalFromPolice(*this);
    SetCurrentCriminal(nullptr);
    TryFindCell();
}

void AIPolicemanSecurity::RemoveUnit(AIUnit& unit)
{
    unit.OnMoveToCell.RemoveAll(this);
    if (Criminals().empty())
        GoToSpawn();
}

void AIPolicemanSecurity::GoToSpawn()
{
    SetCurrentCriminal(nullptr);
    // The destination precedes the duty, because the duty change can raise OnFree and a handler's
    // new destination must stand.
    SetDestination(_spawnPosition);
    SetPolicemanState(Duty::GoToSpawn);
}

void AIPolicemanSecurity::OnSpawnPoint()
{
    SetRotation(_spawnRotation);
    SetState(UnitState::Idle);
    if (!Criminals().empty())
        TryFindCell();
}

// The first arrival only stops him. The duty stays WaitFreeCell, so the next tick on which
// Approach returns true searches again, and a failed search leaves the flag set for another try.
void AIPolicemanSecurity::WaitingOnSpawn()
{
    if (std::exchange(_waitingOnSpawn, true))
        TryFindCell();
    else
        SetState(UnitState::Idle);
}

} // namespace cellblock
