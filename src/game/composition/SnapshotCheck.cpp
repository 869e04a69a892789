/*
 * Compares a parsed snapshot with the balance, and throws a std::runtime_error at the first value
 * that play under that balance could not have produced. Snapshot::Check takes the parameters,
 * tasks, stations and both lists of upgrades in turn, each against the part of the balance that
 * limits it. The snapshot is not changed: the caller gets either a plain return or a message that
 * names the thing at fault.
 */
#include "game/composition/Snapshot.h"

#include "engine/base/Names.h"
#include "game/core/balance/BalanceConfig.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <stdexcept>

namespace cellblock
{

namespace
{

[[noreturn]] void Refuse(std::string_view what, std::string_view problem)
{
    throw std::runtime_error(fmt::format("{} {}", what, problem));
}

bool IsWhole(float value)
{
    return std::trunc(value) == value;
}

// Both ends are allowed. Ranks and levels are held as floats, so 2.5 is refused even between 1 and
// 5, and so is NaN, which does not equal itself.
void ExpectWithin(std::string_view what, float value, float low, float high)
{
    if (!IsWhole(value) || value < low || value > high)
        Refuse(what, fmt::format("is {}: there is no such one, from {} to {}", value, low, high));
}

// The number of rank rows is also the highest rank: with 10 rows, 10 passes and 11 is refused.
// Parameters other than the two levels have only a floor of 0.
void CheckParams(const Snapshot& snapshot, const BalanceConfig& balance)
{
    for (const auto& [type, value] : snapshot.Params)
    {
        const std::string what = fmt::format("the parameter {}", EnumName(type));
        if (type == GameParamType::PlayerLevel)
            ExpectWithin("the rank", value, 1, static_cast<float>(balance.Ranks.size()));
        else if (type == GameParamType::Level)
            ExpectWithin("the level", value, 1, static_cast<float>(balance.MaxLevels));
        else if (value < 0)
            Refuse(what, fmt::format("is {}, below 0", value));
    }
}

void CheckTasks(const Snapshot& snapshot, const BalanceConfig& balance)
{
    const auto count = static_cast<float>(balance.Tasks.size());
    ExpectWithin("the last task", static_cast<float>(snapshot.LastTaskId), 0, count);

    std::set<int> seen;
    for (const TaskData& task : snapshot.Tasks)
    {
        // Tasks up to LastTaskId count as done: with LastTaskId 4, a saved task 4 is refused, and
        // 5 may run if the balance lists it.
        const auto row = std::ranges::find(balance.Tasks, task.Id, &TaskConfig::ID);
        if (row == balance.Tasks.end() || task.Id <= snapshot.LastTaskId)
            Refuse(fmt::format("the task {}", task.Id), "is not one that can run");
        if (!seen.insert(task.Id).second)
            Refuse(fmt::format("the task {}", task.Id), "appears twice");
        // A running task counts up to what it needs, held as the game holds it.
        const auto needed = static_cast<float>(row->ActionCount);
        // Written as a negated range so that NaN, for which both comparisons are false, is refused
        // as well.
        if (!(task.CurrentCount >= 0 && task.CurrentCount <= needed))
            Refuse(fmt::format("the count of task {}", task.Id),
                   fmt::format("is {}: it runs from 0 to {}", task.CurrentCount, needed));
    }
}

/// A station starts at level 0 or 1 and rises by one with each purchase, past the last level that has a price.
int HighestPointLevel(const BalanceConfig& balance)
{
    // Without any rows the answer stays 1, for a station that starts there; a last price row of
    // level 3 gives 4.
    int highest = 1;
    for (const BasePointConfig& point : balance.Points)
    {
        for (const CurrencyConfig& row : point.Prices)
            highest = std::max(highest, row.Level + 1);
        for (const PointLevelConfig& row : point.Levels)
            highest = std::max(highest, row.Level + 1);
    }
    return highest;
}

void CheckPoints(const Snapshot& snapshot, const BalanceConfig& balance)
{
    const int highest = HighestPointLevel(balance);
    for (const PointData& point : snapshot.Points)
    {
        const std::string what = fmt::format("the station {} ({})", point.Id, EnumName(point.Type));
        if (point.Level < 0 || point.Level > highest)
            Refuse(what, fmt::format("is at level {}, which no station reaches", point.Level));
        if (point.RemainingMoney < 0)
            Refuse(what, fmt::format("has {} paid towards it, below 0", point.RemainingMoney));
    }
}

bool IsHireCount(GameParamType type)
{
    using enum GameParamType;
    return type == SecurityCount || type == ClerkCount || type == AssistantCount || type == PoliceRoom4Count ||
           type == CashierRoom1 || type == CashierRoom2 || type == CashierRoom3 || type == CashierRoom4;
}

void CheckUpgrades(const std::vector<UpgradableParam>& saved, const std::vector<UpgradeParamConfig>& table)
{
    for (const auto& [type, row] : saved)
    {
        const std::string what = fmt::format("the upgrade {}", EnumName(type));
        const auto config = std::ranges::find(table, type, &UpgradeParamConfig::Type);
        if (config == table.end())
            Refuse(what, "is none that the game offers");
        if (!config->FindLevel(row.Level))
            Refuse(what, fmt::format("is at level {}, which it does not have", row.Level));
        if (row.Price < 0 || row.Value < 0)
            Refuse(what,
                   fmt::format("has the price {} and the value {}: neither can be below 0", row.Price, row.Value));

        // FindLevel has succeeded by now, so the table has a row, which std::ranges::max needs.
        // The cap is the largest value of all levels, not that of the saved level, and it binds
        // hire counts only.
        const float most = std::ranges::max(config->ParamValueConfigs, {}, &ParamValueConfig::Value).Value;
        if (IsHireCount(type) && row.Value > most)
            Refuse(what, fmt::format("hires {}, more than the {} that it offers", row.Value, most));
    }
}

} // namespace

void Snapshot::Check(const BalanceConfig& balance) const
{
    CheckParams(*this, balance);
    CheckTasks(*this, balance);
    CheckPoints(*this, balance);
    CheckUpgrades(PoliceUpgrades, balance.UpgradePoliceParamConfig);
    CheckUpgrades(PlayerUpgrades, balance.UpgradePlayerParamConfig);
}

} // namespace cellblock
