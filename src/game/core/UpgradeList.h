#pragma once

#include "game/core/save/UpgradableParam.h"

#include <span>
#include <vector>

namespace cellblock
{

class Log;

/// The current levels of a set of upgrades, measured against their rows in the balance. Every question about a type
/// that it does not keep is answered with 0 or false.
class UpgradeList
{
public:
    /// Starts each upgrade at level 1. It stops at the first that has no such row, logs it and answers false.
    bool Init(std::span<const UpgradeParamConfig> configs, Log& log);
    void Load(std::vector<UpgradableParam> saved) { _params = std::move(saved); }

    const std::vector<UpgradableParam>& Params() const { return _params; }
    const UpgradableParam* Find(GameParamType type) const;

    /// Moves one level up; false if there is no further level.
    bool Raise(GameParamType type);

    /// The price of the next level.
    int GetPrice(GameParamType type) const;

    /// 0 for a saved level that the balance no longer has.
    int GetLevel(GameParamType type) const;
    float GetValue(GameParamType type, int levelsUp = 0) const;
    bool HasNextLevel(GameParamType type) const { return FindRow(type, 1) != nullptr; }
    bool IsCap(GameParamType type) const { return Find(type) && !HasNextLevel(type); }

private:
    const ParamValueConfig* FindRow(GameParamType type, int levelsUp) const;

    std::span<const UpgradeParamConfig> _configs;
    std::vector<UpgradableParam> _params;
};

} // namespace cellblock
