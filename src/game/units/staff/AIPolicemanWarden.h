#pragma once

#include "game/units/staff/StaffUnit.h"

namespace cellblock
{

class AIPoliceSystem;
class BasePrisonCell;
class InvokeSystem;
class PoliceSpawnPoint;

enum class AIWardenState
{
    None,
    GoToCell,
    Progress,
    Idle,
    GoToSpawn,
    Wait,
};

/// Calms the angry prisoners of the cells he is assigned, until his time of duty is over.
class AIPolicemanWarden final : public StaffUnit
{
public:
    /// He has given up his cell. A handler may assign the next one at once.
    Event<AIPolicemanWarden&> OnFree;

    AIWardenState CurrentState() const { return _currentState; }
    BasePrisonCell* AssignedCell() const { return _assignedCell; }
    void AssignCell(BasePrisonCell& cell);
    void UnassignCell();
    void EnableWeapon(bool enabled);

    void Reinitialize(const UnitConfig& config);
    void Tick(float deltaTime) override;
    void Describe(Fields& fields) override;

private:
    void TakeSpawnPoint();
    void SetWardenState(AIWardenState state);
    void StartClaimPrisoner();
    void CompleteClaimPrisoner();
    void TryChangeTarget();
    void LifetimeIsOver();

    SceneObject* _weapon = nullptr;
    Inject<AIPoliceSystem> _aiPoliceSystem{this};
    Inject<InvokeSystem> _invoke{this};
    AIWardenState _currentState = AIWardenState::None;
    PoliceSpawnPoint* _spawnPoint = nullptr;
    BasePrisonCell* _assignedCell = nullptr;
};

} // namespace cellblock
