#pragma once

#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/container/Injectable.h"
#include "game/core/ITickableSystem.h"
#include "game/core/UnitSkinType.h"
#include "game/core/UnitType.h"
#include "game/units/prisoners/PrisonerPacing.h"

#include <array>
#include <vector>

namespace cellblock
{

class AICashier;
class AIPolicemanAssistant;
class AIPolicemanClerk;
class AIPolicemanRoom4;
class AIPolicemanSecurity;
class AIPolicemanWarden;
class AIUnit;
class BasePointView;
class BasePrisonCell;
class BaseUnitView;
class GameCamera;
class GameFlags;
class GameParamFactory;
class IUnitOwner;
class LevelSystem;
class PlayerView;
class PointsFactory;
class PrisonerSeatView;
class Random;
class SceneData;
class SceneObject;
struct BalanceConfig;
struct UnitConfig;

template <class T>
class ComponentPool;

/// Spawns, lists, ticks and despawns every AI unit and every member of staff. A spawn that finds no room, no seat or
/// no balance row gives null or does nothing.
class UnitFactory final : public Injectable, public ITickableSystem
{
public:
    using Units = std::vector<AIUnit*>;

    /// The OnChangeOwner of every unit.
    Event<AIUnit&, IUnitOwner*> OnUnitChangeOwner;
    Event<AIPolicemanWarden&> OnSpawnWarden;
    Event<AIPolicemanWarden&> OnRemoveWarden;

    using Injectable::Injectable;

    /// From here on, the end of a level dismisses its staff.
    void Init();
    void Tick(float deltaTime) override;

    AIUnit* SpawnPrisonerZone1(const SceneObject& from, PrisonerSeatView& seat);
    AIUnit* SpawnPrisonerZone2(const SceneObject& from, PrisonerSeatView& seat);
    AIUnit* SpawnVIPPrisoner(const SceneObject& at);
    AIUnit* SpawnPrisonerForTutorial(const SceneObject& from);

    /// Puts a unit straight onto the first free waiting seat, and frees the one it held.
    void SetSeatPointForTutorial(AIUnit& unit);
    AIUnit* SpawnCellTutorialPrisoner(const SceneObject& from, BasePrisonCell& cell);
    void SpawnVisitor(const SceneObject& from);
    void SpawnConvicted(const SceneObject& from);
    void SpawnPolice(const SceneObject& from);

    /// Returns a unit to its pool.
    void OnLeaving(AIUnit& unit);

    BaseUnitView* SpawnAIPoliceman(UnitType type);
    void RemovePoliceman(AIPolicemanSecurity& policeman);
    void RemoveAssistant(AIPolicemanAssistant& assistant);
    void RemoveCashier(AICashier& cashier);
    void RemovePolicemanRoom4(AIPolicemanRoom4& policeman);
    void RemovePolicemanWarden(AIPolicemanWarden& warden);

    // These three share one list, which the next of them overwrites.
    const Units& GetAllUnitsByOwner(const IUnitOwner& owner);
    const Units& GetAllUnitsFromPlayer();
    const Units& GetAllPrisonersCellType1();
    Units GetAngryPrisoners() const;

    /// The former VIP who follows the player; null if he leads none.
    AIUnit* GetLedVip();

    /// Sends one of the owner's followers of that skin, a former VIP first, into a cell or before a judge.
    AIUnit* RemoveUnitFromOwner(BasePointView& point, UnitSkinType skin, const IUnitOwner& owner);

    /// Sends up to `count` followers of that skin into a cell, whoever leads them, and returns how many.
    int RemoveUnitsFromPlayer(BasePointView& cell, UnitSkinType skin, int count);

    /// Sends the player's first follower into a cell, and returns 1 if there was one.
    int RemoveAllUnitsFromPlayer(BasePointView& cell);

    const Units& GetAllUnit() const { return _units; }
    const std::vector<AIPolicemanSecurity*>& GetAllSecurityPoliceman() const { return _policemanSecurities; }
    const std::vector<AIPolicemanClerk*>& GetAllClerkPoliceman() const { return _policemanClerks; }
    const std::vector<AIPolicemanRoom4*>& GetAllRoom4Policeman() const { return _policemanRoom4; }
    const std::vector<AIPolicemanAssistant*>& GetAllAssistantPoliceman() const { return _policemanAssistants; }
    const std::vector<AICashier*>& GetAllCashiers() const { return _cashiers; }
    const std::vector<AIPolicemanWarden*>& GetAllWardens() const { return _policemanWardens; }

    void DecreasePrisonerCounter() { _pacing.OnPrisoner2Taken(); }
    void DecreaseDividerStayPoint(int value) { _pacing.ChangeDivider(-value); }
    void IncreaseDividerStayPoint(int value) { _pacing.ChangeDivider(value); }
    void ChangePrisonersCountFromZone(int zone, int value);

    /// The kind whose cells are fuller; None if both are as full.
    UnitSkinType GetNextPrisonerType() const;
    void InvokeUnitChangeOwner(AIUnit& unit, IUnitOwner* owner) { OnUnitChangeOwner.Raise(unit, owner); }

private:
    const UnitConfig* FirstConfig(UnitSkinType skin) const;
    const UnitConfig* RandomConfig(UnitSkinType skin) const;
    AIUnit& Spawn(const UnitConfig& config, const SceneObject& from, Vec3 target);
    AIUnit& SpawnInZone(int zone, const UnitConfig& config, const SceneObject& from, Vec3 target);
    int& ZoneCount(int zone) { return _zoneCounts[zone == 2 ? 1 : 0]; }
    bool HasQueueRoom(UnitSkinType skin, int registerPlaceId) const;
    int CountOf(UnitSkinType skin) const;
    void ShowEntryOnce();
    void OnDestroyLevel();

    template <class Test>
    const Units& Select(const Test& test);

    template <class Staff>
    Staff& Hire(std::vector<Staff*>& list, const UnitConfig& config);

    template <class Staff>
    void Dismiss(std::vector<Staff*>& list, Staff& unit);

    Inject<LevelSystem> _levels{this};
    Inject<PointsFactory> _points{this};
    Inject<BalanceConfig> _balance{this};
    Inject<SceneData> _sceneData{this};
    Inject<PlayerView> _player{this};
    Inject<GameFlags> _flags{this};
    Inject<GameCamera> _gameCamera{this};
    Inject<GameParamFactory> _params{this};
    Inject<Random> _random{this};
    Inject<ComponentPool<AIUnit>> _unitsPool{this};

    Units _units;
    std::vector<AIPolicemanSecurity*> _policemanSecurities;
    std::vector<AIPolicemanClerk*> _policemanClerks;
    std::vector<AIPolicemanAssistant*> _policemanAssistants;
    std::vector<AIPolicemanWarden*> _policemanWardens;
    std::vector<AIPolicemanRoom4*> _policemanRoom4;
    std::vector<AICashier*> _cashiers;
    Units _selected;
    std::vector<BaseUnitView*> _ticking;

    PrisonerPacing _pacing;

    /// The prisoners of zones 1 and 2 who have not left the level yet.
    std::array<int, 2> _zoneCounts{};
};

} // namespace cellblock
