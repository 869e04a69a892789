#pragma once

#include "engine/container/Injectable.h"
#include "game/core/UpgradeList.h"

#include <vector>

namespace cellblock
{

class AppEventProvider;
class PlayerView;
struct BalanceConfig;

/// The levels of the player's skills and of the rooms' incomes and speeds. Every question about a type that it does
/// not keep is answered with 0 or false.
class UpgradePlayerSystem final : public Injectable
{
public:
    explicit UpgradePlayerSystem(Container& container);

    void Init();
    const std::vector<UpgradableParam>& UpgradableParams() const { return _upgrades.Params(); }
    void LoadSave(std::vector<UpgradableParam> saved);

    /// Gives the player's character all its values.
    void ChangeAllParamValue();

    /// Moves one level up. The caller has taken the money.
    void UpgradeParam(GameParamType type);

    /// The price of the next level.
    int GetPrice(GameParamType type) const { return _upgrades.GetPrice(type); }
    int GetLevel(GameParamType type) const { return _upgrades.GetLevel(type); }

    /// The value at the current level, or `nextLevel` levels above it.
    float GetParamValue(GameParamType type, int nextLevel = 0) const { return _upgrades.GetValue(type, nextLevel); }
    bool CanUpgrade(GameParamType type) const;
    bool IsCap(GameParamType type) const;

private:
    Inject<PlayerView> _playerView{this};
    Inject<BalanceConfig> _balance{this};
    Inject<AppEventProvider> _eventProvider{this};

    UpgradeList _upgrades;
};

} // namespace cellblock
