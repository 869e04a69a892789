#pragma once

#include "engine/container/Injectable.h"
#include "game/core/UnitType.h"
#include "game/core/UpgradeList.h"
#include "game/units/staff/StaffDispatcher.h"

#include <vector>

namespace cellblock
{

class AppEventProvider;
class BaseUnitView;
class LevelSystem;
class PoliceSpawnPoint;
class StaffUnit;
struct BalanceConfig;

/// The levels of the police upgrades, and the staff that they stand for: it hires them, again at every load, and
/// keeps their speed and capacity up to date.
class AIPoliceSystem final : public Injectable
{
public:
    explicit AIPoliceSystem(Container& container);

    /// Starts every upgrade at its first level.
    void Init();

    /// Takes over the saved levels and hires the staff they count, without raising any game event.
    void LoadSave(std::vector<UpgradableParam> source);
    const std::vector<UpgradableParam>& UpgradableParams() const { return _upgrades.Params(); }

    /// Raises an upgrade by one level. The caller has taken the price.
    void UpgradeParam(GameParamType type);
    int GetPrice(GameParamType type) const { return _upgrades.GetPrice(type); }

    /// A speed is for sale only once somebody of that kind is hired.
    bool CanUpgrade(GameParamType type) const;
    bool IsCap(GameParamType type) const { return _upgrades.IsCap(type); }
    float GetParamValue(GameParamType type, bool nextLevel = false) const;
    int GetLevel(GameParamType type) const { return _upgrades.GetLevel(type); }

    /// Null when every post of that kind is taken. With `activatePoliceman` he looks for work at once.
    BaseUnitView* SpawnPoliceMan(UnitType unitType, bool activatePoliceman);
    BaseUnitView* SpawnCashier(int placeId);
    std::vector<PoliceSpawnPoint*> GetAllSpawnPolicePoint(UnitType unitType) const;
    PoliceSpawnPoint* FindFreeSpawnPoint(UnitType unitType) const;

    /// Whether any prisoner waits on a seat.
    bool HaveCriminal() const { return _dispatcher.HaveCriminal(); }
    bool HaveJudgeCriminal() const { return HaveCriminal(); }
    AIPolicemanAssistant* FindFreePolicemanAssistant() const { return _dispatcher.FindFreePolicemanAssistant(); }

private:
    /// Spawns what one level of a count stands for; false if nobody came.
    bool Hire(GameParamType type, bool activatePoliceman);
    void Enlist(StaffUnit& unit, const PoliceSpawnPoint& post, bool activatePoliceman);
    std::vector<StaffUnit*> StaffOf(UnitType unitType) const;
    void ApplySpeed(UnitType unitType);
    void ApplyCapacity();

    Inject<UnitFactory> _unitFactory{this};
    Inject<PointsFactory> _pointsFactory{this};
    Inject<BalanceConfig> _balance{this};
    Inject<AppEventProvider> _eventProvider{this};
    Inject<LevelSystem> _levelSystem{this};
    UpgradeList _upgrades;
    StaffDispatcher _dispatcher;
};

} // namespace cellblock
