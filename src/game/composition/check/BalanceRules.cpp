#include "game/composition/check/BalanceRules.h"

#include "engine/base/Names.h"
#include "engine/data/ContentError.h"
#include "game/core/balance/BalanceConfig.h"

#include <fmt/format.h>

#include <algorithm>

namespace cellblock
{

namespace
{

using enum GameParamType;

/// A price is paid in about this many instalments, times SpendMoneyValue.
constexpr float INSTALMENT_SHARE = 0.02f;
constexpr float MIN_CONVICT_TIME = 7;
constexpr float MIN_VIP_TIME = 8;
constexpr float MIN_ITEM_CAPACITY = 3;
constexpr float MAX_POP_UP_DELAY = 3;

float BaseValue(const UnitConfig& unit, GameParamType type)
{
    const auto param = std::ranges::find(unit.ParamConfigs, type, &ParamConfig::ParamType);
    return param == unit.ParamConfigs.end() ? 0 : param->BaseValue;
}

void CheckConstants(const BalanceConfig& balance)
{
    ExpectOfBalance(balance.UseSpendMoneyValueAfter * balance.SpendMoneyValue * INSTALMENT_SHARE >= 1,
                    "SpendMoneyValue", "with this UseSpendMoneyValueAfter, an instalment rounds to 0");
    ExpectOfBalance(balance.YRotation == 0, "YRotation",
                    "must be 0, as scripted moves assume a camera that looks along z");
    ExpectOfBalance(balance.UpgradeCapacityTimer <= MAX_POP_UP_DELAY, "UpgradeCapacityTimer",
                    "must be 3 at most, or it hides the arrows of a later step");
    ExpectOfBalance(balance.SoftValue > 0, "SoftValue", "must be above 0, or a prisoner pays nothing");
}

// A price below 0 would pay the player for buying.
void CheckPrices(const BalanceConfig& balance)
{
    for (const BasePointConfig& point : balance.Points)
    {
        for (const auto& [level, prices] : point.Prices)
        {
            for (const ParamConfig& price : prices)
                ExpectOfBalance(price.BaseValue >= 0,
                                fmt::format("Points[{}].Prices[Level {}]", EnumName(point.Type), level),
                                "a price must not be below 0");
        }
    }
    for (const auto* upgrades : {&balance.UpgradePlayerParamConfig, &balance.UpgradePoliceParamConfig})
    {
        for (const UpgradeParamConfig& upgrade : *upgrades)
        {
            for (const ParamValueConfig& level : upgrade.ParamValueConfigs)
                ExpectOfBalance(level.Price >= 0,
                                fmt::format("the upgrade {} at level {}", EnumName(upgrade.Type), level.Level),
                                "a price must not be below 0");
        }
    }
    for (const SkillConfig& skill : balance.Skills)
        ExpectOfBalance(skill.PriceStep >= 0, fmt::format("Skills[{}]", EnumName(skill.Type)),
                        "PriceStep must not be below 0");
}

void CheckUnits(const BalanceConfig& balance)
{
    float timeShare = 1;
    for (const ParamValueConfig& level : UpgradeLevels(balance, Room1Speed))
        timeShare = std::min(timeShare, 1 - level.Value / 100);

    std::optional<float> pooledSpeed;
    for (const UnitConfig& unit : balance.Units)
    {
        if (unit.Skin == UnitSkinType::None)
            continue;

        const std::string place = fmt::format("Units[{}]", EnumName(unit.Skin));
        const float speed = BaseValue(unit, Speed);
        ExpectOfBalance(speed > 0 && speed == pooledSpeed.value_or(speed), place,
                        "all rows with a skin need the same Speed, as a pooled unit keeps its first");
        pooledSpeed = speed;

        const float time = BaseValue(unit, Timer) * timeShare;
        if (unit.Skin == UnitSkinType::Convicted)
            ExpectOfBalance(time >= MIN_CONVICT_TIME, place,
                            "at the best Room1Speed, Timer must leave 7 s for the judge to ask");
        if (unit.UnitType == UnitType::VIPPrisoner)
            ExpectOfBalance(time >= MIN_VIP_TIME, place,
                            "at the best Room1Speed, Timer must leave 8 s for the tutorial");
    }
}

void CheckUpgrades(const BalanceConfig& balance)
{
    const auto expect = [&balance](std::initializer_list<GameParamType> types, auto holds, std::string_view problem) {
        for (const GameParamType type : types)
            ExpectOfBalance(holds(UpgradeLevels(balance, type)), fmt::format("the upgrade {}", EnumName(type)),
                            problem);
    };
    const auto startsFrom = [](float least) {
        return [least](auto levels) { return !levels.empty() && levels.front().Value >= least; };
    };

    expect(
        {Room2Speed, Room3Speed, Room4Speed}, [](auto levels) { return levels.empty(); },
        "changes nothing in play, and must not be sold");
    expect(
        {SecurityCount, ClerkCount, AssistantCount, PoliceRoom4Count, CashierRoom1, CashierRoom2, CashierRoom3,
         CashierRoom4},
        [](auto levels) { return levels.empty() || levels.front().Value == 0; }, "must start at 0");
    expect(
        {CashierRoom1, CashierRoom2, CashierRoom3, CashierRoom4}, [](auto levels) { return levels.size() == 2; },
        "must have exactly two levels");
    expect({SecurityCapacity, Room1Income, Room2Income, Room3Income, Room4Income}, startsFrom(1),
           "must start at 1 or more");
    expect({ItemCapacity}, startsFrom(MIN_ITEM_CAPACITY), "must start at 3 or more, for the tutorial's first order");
}

void CheckTasks(const BalanceConfig& balance)
{
    int lastId = 0;
    bool isHiringOpen = false;
    bool hadVip = false;
    for (const TaskConfig& task : balance.Tasks)
    {
        const auto expect = [&task](bool holds, std::string_view problem) {
            ExpectOfBalance(holds, fmt::format("Tasks[ID {}]", task.ID), problem);
        };
        const bool isPurchase = task.TaskType == GameEvents::BuyPoint || task.TaskType == GameEvents::BuyUpgrade;

        expect(task.ID == ++lastId, "the ids must count up from 1");
        expect(task.Reward.has_value(), "RewardText names no reward");
        expect(!task.TaskText.empty(), "TaskText is empty, and the task list would show a bare key or nothing");
        expect(isPurchase ? task.ActionCount == 1 : task.ActionCount >= 1,
               "ActionCount must be 1 for a purchase, and at least 1 otherwise");
        expect(task.ActionStart < TaskAction::RunTutorialPart2 && task.ActionCompleted < TaskAction::RunTutorialPart2,
               "only ActionFinish may start the tutorial, as the other actions run again at every load");
        if (task.TaskType == GameEvents::BuyUpgrade)
            expect(!UpgradeLevels(balance, task.ParamType).empty(), "the balance does not sell this upgrade");
        if (task.TaskType == GameEvents::ServeCriminal)
            expect(!isHiringOpen, "once a cashier can be hired, the player may never serve again");
        if (task.TaskType == GameEvents::VipInCell)
            expect(!std::exchange(hadVip, true), "only the first VIP is free");
        isHiringOpen |= task.ActionFinish >= TaskAction::RunTutorialPart3;
    }
}

void CheckRanks(const BalanceConfig& balance)
{
    auto task = balance.Tasks.begin();
    int level = 0;
    for (const RankConfig& rank : balance.Ranks)
    {
        int exp = 0;
        for (; task != balance.Tasks.end() && exp < rank.NeedExp; ++task)
            exp += task->Exp;

        const std::string place = fmt::format("Ranks[Level {}]", rank.Level);
        ExpectOfBalance(rank.Level == ++level, place, "the levels must count up from 1");
        ExpectOfBalance(exp == rank.NeedExp, place,
                        fmt::format("NeedExp must be the exact sum of its tasks' Exp, but they give {}", exp));
    }
}

} // namespace

void CheckBalance(const BalanceConfig& balance)
{
    CheckConstants(balance);
    CheckPrices(balance);
    CheckUnits(balance);
    CheckUpgrades(balance);
    CheckTasks(balance);
    CheckRanks(balance);
}

void ExpectOfBalance(bool holds, std::string_view place, std::string_view problem)
{
    if (!holds)
        throw ContentError(fmt::format("balance.json: {}: {}", place, problem));
}

std::span<const ParamValueConfig> UpgradeLevels(const BalanceConfig& balance, GameParamType type)
{
    for (const auto* upgrades : {&balance.UpgradePlayerParamConfig, &balance.UpgradePoliceParamConfig})
    {
        const auto upgrade = std::ranges::find(*upgrades, type, &UpgradeParamConfig::Type);
        if (upgrade != upgrades->end())
            return upgrade->ParamValueConfigs;
    }
    return {};
}

} // namespace cellblock
