#pragma once

#include "game/units/base/IPrisonerOwner.h"
#include "game/units/base/IUnitOwner.h"
#include "game/units/staff/StaffUnit.h"

#include <vector>

namespace cellblock
{

class AIPoliceSystem;
class AIUnit;
class BasePrisonCell;

enum class AIPolicemanSecurityState
{
    None,
    GoToCell,
    GoToCriminal,
    Idle,
    GoToSpawn,
    TakeCriminal,
    WaitFreeCell,
};

/// Fetches waiting prisoners of one kind and leads them to a cell. While no cell has room he waits at his post.
class AIPolicemanSecurity final : public StaffUnit, public IUnitOwner, public IPrisonerOwner
{
public:
    /// He has room for another prisoner. A handler may send him off at once.
    Event<AIPolicemanSecurity&> OnFree;

    UnitOwnerType GetUnitOwnerType() const override { return UnitOwnerType::Policeman; }

    /// That of his balance row: upgrades do not speed up his followers.
    float MoveSpeed() const override { return BaseSpeed(); }
    AIPolicemanSecurityState PolicemanSecurityState() const { return _policemanSecurityState; }

    /// The prisoner he walks to, or the follower he seeks a cell for.
    AIUnit* CurrentCriminal() const { return _currentCriminal; }

    /// His followers, in the unit factory's shared list.
    const std::vector<AIUnit*>& Criminals() const;

    /// The way he faces at his post.
    void SetSpawnRotation(Quat rotation) { _spawnRotation = rotation; }
    void ApplyCapacity(int capacity);
    void GoToCriminal(AIUnit& unit);
    void WaitForEmptyCells();

    /// Chooses a cell anew if his has filled up on the way, or if he idles with followers.
    void CheckCell();

    void Reinitialize(const UnitConfig& config);
    void Tick(float deltaTime) override;

private:
    void SetPolicemanState(AIPolicemanSecurityState state);
    void MakeFree();
    void SetCurrentCriminal(AIUnit* unit);
    void TryTakeCriminal();
    void OnCriminalChangeOwner(AIUnit& unit, IUnitOwner* owner);
    void TryFindCell();
    BasePrisonCell* FindFreeCell() const;
    void TryPutCriminal();
    void RemoveUnit(AIUnit& unit);
    void GoToSpawn();
    void OnSpawnPoint();
    void WaitingOnSpawn();

    Inject<AIPoliceSystem> _aiPoliceSystem{this};
    AIPolicemanSecurityState _policemanSecurityState = AIPolicemanSecurityState::None;
    Quat _spawnRotation = NO_ROTATION;
    AIUnit* _currentCriminal = nullptr;
    BasePrisonCell* _currentCell = nullptr;
    int _criminalCapacity = 0;
    bool _waitingOnSpawn = false;
};

} // namespace cellblock
