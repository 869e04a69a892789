/*
 * Takes a warden from an assigned cell to the next through SetWardenState, which starts the work
 * of each state as it is entered. He walks to the cell, stops, raises his hand and calms the
 * prisoner after a delay. The cell's AggressiveEventStop, not the delay, ends the job: it sends
 * him back and raises OnFree. A timer started in Reinitialize runs alongside and removes him
 * whatever he is doing.
 */
#include "game/units/staff/AIPolicemanWarden.h"

#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/References.h"
#include "game/core/GameParamFactory.h"
#include "game/core/GameProgressFactory.h"
#include "game/core/InvokeSystem.h"
#include "game/stations/arrivals/PoliceSpawnPoint.h"
#include "game/stations/cells/BasePrisonCell.h"
#include "game/units/UnitFactory.h"
#include "game/units/staff/AIPoliceSystem.h"

namespace cellblock
{

namespace
{

constexpr float CALMING_TIME = 1.5f;
constexpr float HAND_TIME = 0.25f;

} // namespace

void AIPolicemanWarden::AssignCell(BasePrisonCell& cell)
{
    UnassignCell();
    _assignedCell = &cell;
    // _assignedCell must be set by now, since entering GoToCell reads the destination from it.
    SetWardenState(AIWardenState::GoToCell);
    cell.AggressiveEventStop.Add(this, &AIPolicemanWarden::TryChangeTarget);
}

void AIPolicemanWarden::UnassignCell()
{
    if (BasePrisonCell* cell = std::exchange(_assignedCell, nullptr))
        cell->AggressiveEventStop.RemoveAll(this);

    // What he began at this cell must not calm the next one from afar.
    _invoke->CancelInvoke({this, &AIPolicemanWarden::CompleteClaimPrisoner}, true);
}

void AIPolicemanWarden::EnableWeapon(bool enabled)
{
    SetActive(_weapon, enabled);
}

void AIPolicemanWarden::Reinitialize(const UnitConfig& config)
{
    TakeSpawnPoint();
    Configure(config);
    SetAnimatorFloat(AnimationFloat::Hand, 0);
    SetWardenState(AIWardenState::Idle);

    const float lifetime = _params->GetParamValue(*this, GameParamType::Timer);
    GameProgress& timer = _progresses->CreateProgress(*this, GameParamType::Timer, lifetime, false);
    timer.CompletedEvent.Add(this, &AIPolicemanWarden::LifetimeIsOver);
}

void AIPolicemanWarden::Tick(float deltaTime)
{
    if (_currentState == AIWardenState::GoToCell && Approach(deltaTime))
        SetWardenState(AIWardenState::Progress);
    else if (_currentState == AIWardenState::GoToSpawn && Approach(deltaTime))
        SetWardenState(AIWardenState::Wait);
}

void AIPolicemanWarden::Describe(Fields& fields)
{
    StaffUnit::Describe(fields);
    fields.Optional("_weapon", _weapon);
}

void AIPolicemanWarden::TakeSpawnPoint()
{
    // With no free spawn point his post is a default Vec3, and LifetimeIsOver has no point to give
    // back.
    _spawnPoint = _aiPoliceSystem->FindFreeSpawnPoint(UnitType::AIPolicemanWarden);
    if (_spawnPoint)
        _spawnPoint->SetPoliceman();
    _spawnPosition = _spawnPoint ? _spawnPoint->SpawnPoint().Position() : Vec3();
    SetPosition(_spawnPosition);
}

void AIPolicemanWarden::SetWardenState(AIWardenState state)
{
    if (std::exchange(_currentState, state) == state)
        return;

    // He counts as free already on the way back, so he can turn to a new cell before reaching his
    // post.
    _isFree = state != AIWardenState::GoToCell && state != AIWardenState::Progress;
    _navMeshAgent->IsStopped = state == AIWardenState::Progress;
    SetState(state == AIWardenState::GoToCell || state == AIWardenState::GoToSpawn ? UnitState::Moving
                                                                                   : UnitState::Idle);

    if (state == AIWardenState::GoToCell)
    {
        SetDestination(_assignedCell->GetAggressiveInteractivePoint().Position());
    }
    else if (state == AIWardenState::Progress)
    {
        StartClaimPrisoner();
    }
    else if (state == AIWardenState::GoToSpawn)
    {
        SetDestination(_spawnPosition);
        UnassignCell();
        // Comes last, as a handler can assign a cell within this call, and UnassignCell or
        // SetDestination after it would undo that.
        OnFree.Raise(*this);
    }
}

void AIPolicemanWarden::StartClaimPrisoner()
{
    SetRotation(LookRotation(OnFloor(_assignedCell->Object().Position() - Object().Position())));
    SmoothSetAnimatorFloat(AnimationFloat::Hand, 1, HAND_TIME);
    _invoke->StartInvoke({this, &AIPolicemanWarden::CompleteClaimPrisoner}, CALMING_TIME);
}

void AIPolicemanWarden::CompleteClaimPrisoner()
{
    // No null test is needed: UnassignCell, which clears _assignedCell, also cancels this delayed
    // call.
    _assignedCell->CalmPrisoner();
}

// Can also come before he arrives, since he listens from the assignment on; he then turns back
// halfway.
void AIPolicemanWarden::TryChangeTarget()
{
    SmoothSetAnimatorFloat(AnimationFloat::Hand, 0, HAND_TIME);
    SetWardenState(AIWardenState::GoToSpawn);
}

void AIPolicemanWarden::LifetimeIsOver()
{
    _progresses->RemoveProgresses(*this);
    if (_spawnPoint)
        _spawnPoint->SetFree();
    // His cell is left assigned, because AIWardenControlSystem reads it in OnRemoveWarden to queue
    // it again.
    _unitFactory->RemovePolicemanWarden(*this);
}

} // namespace cellblock
