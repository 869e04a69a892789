/*
 * Refuses a balance whose numbers would break play, by throwing a ContentError that names the
 * place and the problem. Single numbers are held to tables that pair a field or a parameter type
 * with a range and a reason, which CheckRanges walks. Rules that weigh several values against each
 * other, such as pooled speeds, the order of tasks and the sums of ranks, have functions of their
 * own. CheckBalance runs the ranges first, since later rules build on them, and the first failure
 * ends the check. UpgradeLevels is the shared lookup of what an upgrade sells.
 */
#include "game/composition/check/BalanceRules.h"

#include "game/composition/check/Ranges.h"

#include "engine/base/Names.h"
#include "engine/data/ContentError.h"
#include "game/core/balance/BalanceConfig.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <span>

namespace cellblock
{

namespace
{

using enum GameParamType;

/// A parameter of rows that list parameters, by its type; of one kind of unit only, where that is set.
struct ParamBound
{
    GameParamType Type;
    Range Within;
    std::string_view Why;
    // Empty fits units of any kind. A list checked without a unit, as a station's is, can match
    // only such rows.
    std::optional<UnitType> OfUnit;
};

/// The seconds that a prisoner holds his cell, which the first tasks wait for with nothing else to earn from; with
/// the walks in between, more would miss the pace's longest lull of 150 s.
constexpr float MAX_PRISONER_TIME = 120;

/// Pieces of money that a prisoner leaves on the register's pile, each of them drawn and flown to the player.
constexpr float MAX_PRISONER_PIECES = 100;

/// A boost's factor: 1 changes nothing, and the officer walks at up to 2.2 times 3 with the speed boost, where his
/// strides at long frames are already longer than a room's furniture is wide.
constexpr float MAX_BOOST = 3;

/// A price is paid in about this many instalments, times SpendMoneyValue.
constexpr float INSTALMENT_SHARE = 0.02f;
// Seconds that must be left of a Timer at the best Room1Speed. The messages in CheckUnits spell
// out 7 s and 8 s, and the one for MIN_ITEM_CAPACITY spells out 3, so a change here must be made
// there too.
constexpr float MIN_CONVICT_TIME = 7;
constexpr float MIN_VIP_TIME = 8;
constexpr float MIN_ITEM_CAPACITY = 3;

// A parameter that the unit does not list reads as 0. CheckUnits counts on this: a missing Speed,
// or a missing Timer of a convict or a VIP, falls below its limit and is refused.
float BaseValue(const UnitConfig& unit, GameParamType type)
{
    const auto param = std::ranges::find(unit.ParamConfigs, type, &ParamConfig::ParamType);
    return param == unit.ParamConfigs.end() ? 0 : param->BaseValue;
}

using B = BalanceConfig;

// The name is a plain string beside the member it stands for, so the two must be kept in step by
// hand. A constant without a row here gets no range check.
const Bound<BalanceConfig> CONSTANTS[] = {
    {"CollectDelay", FieldOf<&B::CollectDelay>, Above(0), "the first wait between instalments and between items moved"},
    {"DecreaseCollectDelayK", FieldOf<&B::DecreaseCollectDelayK>, From(0, 1),
     "each wait between instalments is the last one times this, down to MinCollectDelay; above 1 they grow"},
    {"MinCollectDelay", FieldOf<&B::MinCollectDelay>, Above(0), "or the instalments come faster than the frames"},
    {"YRotation", FieldOf<&B::YRotation>, From(0, 0), "as scripted moves assume a camera that looks along z"},
    {"SpawnResourceDelay", FieldOf<&B::SpawnResourceDelay>, Above(0), "a generator waits this long between items"},
    {"TimeBeforeSpend", FieldOf<&B::TimeBeforeSpend>, From(0)},
    {"SpendMoneyValue", FieldOf<&B::SpendMoneyValue>, Above(0), "an instalment's size"},
    {"CollectItemDelay", FieldOf<&B::CollectItemDelay>, Above(0), "a generator's timer for each item taken"},
    {"UseSpendMoneyValueAfter", FieldOf<&B::UseSpendMoneyValueAfter>, From(0)},
    {"SoftValue", FieldOf<&B::SoftValue>, Above(0), "or a prisoner pays nothing"},
    {"CollectMoneyDelay", FieldOf<&B::CollectMoneyDelay>, Above(0), "the wait between the pieces of a pile"},
    {"SpawnSoftValue", FieldOf<&B::SpawnSoftValue>, From(1, MAX_PRISONER_PIECES), "the pieces a queue place pays"},
    {"MainWindowOfferDuration", FieldOf<&B::MainWindowOfferDuration>, Above(0), "an offer's timer"},
    {"DelayBetweenOffers", FieldOf<&B::DelayBetweenOffers>, Above(0), "a boost offer's timer"},
    {"PrisonerSeatTime", FieldOf<&B::PrisonerSeatTime>, Above(0), "the time that the upgrade window shortens"},
    {"PrisonerSpeedK", FieldOf<&B::PrisonerSpeedK>, Above(0, 2),
     "a follower walks at his leader's speed times this, and must keep up without running him down"},
    {"StayPointCount", FieldOf<&B::StayPointCount>, From(1),
     "the queue places of a register, which the tutorial fills"},
    {"StayPointCountExpand", FieldOf<&B::StayPointCountExpand>, From(1), "the queue places of the expanded room"},
    {"LivingDelay", FieldOf<&B::LivingDelay>, From(0)},
    {"ChangeVisualDelay", FieldOf<&B::ChangeVisualDelay>, From(0)},
    {"AggressiveProgress", FieldOf<&B::AggressiveProgress>, Above(0), "the timer after which a prisoner turns angry"},
    {"CanBeAggressiveAfter", FieldOf<&B::CanBeAggressiveAfter>, From(0)},
    {"TimeBeetwinMovement", FieldOf<&B::TimeBeetwinMovement>, Above(0), "a looped timer"},
    {"TutorialAggressiveProgress", FieldOf<&B::TutorialAggressiveProgress>, Above(0), "a timer"},
    {"CaseTimer", FieldOf<&B::CaseTimer>, Above(0), "a timer"},
    {"UpgradeCapacityTimer", FieldOf<&B::UpgradeCapacityTimer>, From(0, 3), "or it hides the arrows of a later step"},
    {"MoneyCountBeforBuyCop", FieldOf<&B::MoneyCountBeforBuyCop>, From(0)},
    {"TutorialVipSoft", FieldOf<&B::TutorialVipSoft>, From(1, MAX_PRISONER_PIECES), "the pieces the first VIP pays"},
};

const Bound<CameraMoveConfig> CAMERA_MOVES[] = {
    {"CameraMoveTime", FieldOf<&CameraMoveConfig::CameraMoveTime>, Above(0), "the camera's flight"},
    {"CameraFOV", FieldOf<&CameraMoveConfig::CameraFOV>, From(MIN_FIELD_OF_VIEW, MAX_FIELD_OF_VIEW), "in degrees"},
};

// Each row sees a single field; that no minimum is above its maximum is checked in CheckRanges.
const Bound<SWATMissionSettings> MISSIONS[] = {
    {"MissionInterval", FieldOf<&SWATMissionSettings::MissionInterval>, Above(0), "the timer before a mission"},
    {"MissionTime", FieldOf<&SWATMissionSettings::MissionTime>, Above(0), "a mission's timer"},
    {"MinResourceAmount", FieldOf<&SWATMissionSettings::MinResourceAmount>, From(1), "a mission asks for something"},
    {"MaxResourceAmount", FieldOf<&SWATMissionSettings::MaxResourceAmount>, From(1), "a mission asks for something"},
    {"MinRewardAmount", FieldOf<&SWATMissionSettings::MinRewardAmount>, From(0)},
    {"MaxRewardAmount", FieldOf<&SWATMissionSettings::MaxRewardAmount>, From(0)},
};

const Bound<InterRepeatConfig> INTERSTITIALS[] = {
    {"FirstInterDelay", FieldOf<&InterRepeatConfig::FirstInterDelay>, Above(0), "a looped timer"},
    {"InteractTimeout", FieldOf<&InterRepeatConfig::InteractTimeout>, From(0)},
    {"AFKTimeout", FieldOf<&InterRepeatConfig::AFKTimeout>, Above(0), "a looped timer"},
};

const Bound<RewardCaseConfig> REWARD_CASES[] = {
    {"SpawnChance", FieldOf<&RewardCaseConfig::SpawnChance>, From(0, 100), "in percent"},
    {"Cooldown", FieldOf<&RewardCaseConfig::Cooldown>, Above(0), "the wait between cases"},
    {"RewardAmount", FieldOf<&RewardCaseConfig::RewardAmount>, From(0)},
    {"AdMultiplier", FieldOf<&RewardCaseConfig::AdMultiplier>, From(1)},
    {"Lifetime", FieldOf<&RewardCaseConfig::Lifetime>, Above(0), "or a case is gone before he can reach it"},
};

const Bound<ElitePrisonersConfig> ELITE_PRISONERS[] = {
    {"SpawnInterval", FieldOf<&ElitePrisonersConfig::SpawnInterval>, Above(0), "a looped timer"},
};

const Bound<AggressivePrisoners> AGGRESSION[] = {
    {"Room2", FieldOf<&AggressivePrisoners::Room2>, From(0)},
    {"Room3", FieldOf<&AggressivePrisoners::Room3>, From(0)},
    {"ExpandRoom1", FieldOf<&AggressivePrisoners::ExpandRoom1>, From(0)},
};

const Bound<DelayServeIndicator> SERVE_INDICATOR[] = {
    {"Delay", FieldOf<&DelayServeIndicator::Delay>, Above(0), "a looped timer"},
};

const Bound<BoostConfig> BOOSTS[] = {
    {"K", FieldOf<&BoostConfig::K>, From(1, MAX_BOOST), "the factor"},
    {"Duration", FieldOf<&BoostConfig::Duration>, Above(0), "how long it lasts"},
    {"FirstDelay", FieldOf<&BoostConfig::FirstDelay>, From(0)},
    {"RepeatInterval", FieldOf<&BoostConfig::RepeatInterval>, Above(0), "the wait between offers"},
};

const Bound<TaskConfig> TASKS[] = {
    {"Exp", FieldOf<&TaskConfig::Exp>, From(0)},
};

/// The first that fits a row is its range.
const ParamBound UNIT_PARAMS[] = {
    {Speed, Above(0), "his walking speed"},
    {Timer, Above(0), "how long a warden stays", UnitType::AIPolicemanWarden},
    {Timer, Above(0, MAX_PRISONER_TIME), "how long he holds a cell"},
    {Soft, From(1, MAX_PRISONER_PIECES), "the pieces of money he pays"},
    {CriminalCapacity, From(1), "the prisoners the officer leads"},
    {ItemCapacity, From(1), "the items the officer carries"},
    {PlayerSpeed, Above(0), "the officer's speed"},
    {CollectRange, Above(0), "the reach of the officer's hands"},
};

const ParamBound POINT_PARAMS[] = {
    {Capacity, From(1), "the places of a station"},
    {Timer, Above(0), "a station's timer"},
    {RewardTime, Above(0), "a looped timer"},
    {RewardCount, From(1), "what the safe holds when it is full"},
};

// PlayerSpeed, CollectRange, CriminalCapacity and ItemCapacity have rows in UNIT_PARAMS too. Those
// limit a unit's base value, these the value at each level of the upgrade.
const ParamBound UPGRADE_VALUES[] = {
    {SecuritySpeed, Above(0), "a speed"},
    {ClerkSpeed, Above(0), "a speed"},
    {AssistantSpeed, Above(0), "a speed"},
    {PoliceRoom4Speed, Above(0), "a speed"},
    {PlayerSpeed, Above(0), "a speed"},
    {CollectRange, Above(0), "a reach"},
    {SecurityCapacity, From(1), "a capacity"},
    {CriminalCapacity, From(1), "a capacity"},
    {ItemCapacity, From(1), "a capacity"},
    {SecurityCount, From(0), "a count"},
    {ClerkCount, From(0), "a count"},
    {AssistantCount, From(0), "a count"},
    {PoliceRoom4Count, From(0), "a count"},
    {CashierRoom1, From(0, 1), "a cashier, hired or not"},
    {CashierRoom2, From(0, 1), "a cashier, hired or not"},
    {CashierRoom3, From(0, 1), "a cashier, hired or not"},
    {CashierRoom4, From(0, 1), "a cashier, hired or not"},
    {Room1Speed, FromBelow(0, 100), "the percent that a prisoner's time is shortened by"},
    {Room1Income, From(1), "a factor of income"},
    {Room2Income, From(1), "a factor of income"},
    {Room3Income, From(1), "a factor of income"},
    {Room4Income, From(1), "a factor of income"},
};

/// A row's numbers; the constants, which are rows of their own, are each named alone.
template <class Row>
void ExpectWithin(const Row& row, std::span<const Bound<Row>> bounds, std::string_view place)
{
    // The place is empty for the constants, and the field then takes its part: CollectDelay is
    // named by itself, while MissionTime is named under SwatMissionSettings. The text is built
    // only once a value has failed.
    for (const Bound<Row>& bound : bounds)
    {
        if (const float value = bound.Value(row); !bound.Within.Holds(value))
            ExpectOfBalance(false, place.empty() ? bound.Field : place,
                            OutOfRange(place.empty() ? "" : bound.Field, bound.Within, value, bound.Why));
    }
}

void ExpectWithin(std::span<const ParamConfig> params, std::span<const ParamBound> bounds, std::string_view place,
                  std::optional<UnitType> unit = std::nullopt)
{
    for (const ParamConfig& param : params)
    {
        // A row for one kind of unit fits that kind alone. A warden's Timer stops at the warden's
        // row, while a prisoner's goes on to the next Timer row and its limit of 120 s. With the
        // two rows swapped, wardens would be held to the prisoners' limit.
        const auto fits = [&](const ParamBound& bound) {
            return bound.Type == param.ParamType && (!bound.OfUnit || bound.OfUnit == unit);
        };
        const auto bound = std::ranges::find_if(bounds, fits);
        // A parameter type that has no row in the table passes without a limit.
        if (bound != bounds.end() && !bound->Within.Holds(param.BaseValue))
            ExpectOfBalance(false, place,
                            OutOfRange(EnumName(param.ParamType), bound->Within, param.BaseValue, bound->Why));
    }
}

void CheckRanges(const BalanceConfig& balance)
{
    // The row type is written out because an array is not turned into a std::span while template
    // arguments are being deduced.
    ExpectWithin<BalanceConfig>(balance, CONSTANTS, {});
    ExpectWithin<CameraMoveConfig>(balance.CameraMoveConfig, CAMERA_MOVES, "CameraMoveConfig");
    ExpectWithin<CameraMoveConfig>(balance.TutorialCameraMoveConfig, CAMERA_MOVES, "TutorialCameraMoveConfig");
    ExpectWithin<SWATMissionSettings>(balance.SwatMissionSettings, MISSIONS, "SwatMissionSettings");
    ExpectWithin<InterRepeatConfig>(balance.InterstitialRepeatConfig, INTERSTITIALS, "InterstitialRepeatConfig");
    ExpectWithin<RewardCaseConfig>(balance.RewardCaseConfig, REWARD_CASES, "RewardCaseConfig");
    ExpectWithin<ElitePrisonersConfig>(balance.ElitePrisoners, ELITE_PRISONERS, "ElitePrisoners");
    ExpectWithin<AggressivePrisoners>(balance.AggressivePrisoners, AGGRESSION, "AggressivePrisoners");
    ExpectWithin<DelayServeIndicator>(balance.DelayServeIndicator, SERVE_INDICATOR, "DelayServeIndicator");

    const SWATMissionSettings& missions = balance.SwatMissionSettings;
    ExpectOfBalance(missions.MinResourceAmount <= missions.MaxResourceAmount, "SwatMissionSettings",
                    "MinResourceAmount must not be above MaxResourceAmount");
    ExpectOfBalance(missions.MinRewardAmount <= missions.MaxRewardAmount, "SwatMissionSettings",
                    "MinRewardAmount must not be above MaxRewardAmount");

    for (const BoostConfig& boost : balance.Boosts)
        ExpectWithin<BoostConfig>(boost, BOOSTS, fmt::format("Boosts[Id {}]", boost.Id));
    for (const TaskConfig& task : balance.Tasks)
        ExpectWithin<TaskConfig>(task, TASKS, fmt::format("Tasks[ID {}]", task.ID));
    for (const UnitConfig& unit : balance.Units)
    {
        // A row with a skin is named by it in the message, as the unit type alone might not tell
        // two such rows apart.
        const std::string_view name = unit.Skin == UnitSkinType::None ? EnumName(unit.UnitType) : EnumName(unit.Skin);
        ExpectWithin(unit.ParamConfigs, UNIT_PARAMS, fmt::format("Units[{}]", name), unit.UnitType);
    }
    for (const BasePointConfig& point : balance.Points)
    {
        for (const PointLevelConfig& level : point.Levels)
            ExpectWithin(level.Params, POINT_PARAMS,
                         fmt::format("Points[{}].Levels[Level {}]", EnumName(point.Type), level.Level));
    }
    for (const auto* upgrades : {&balance.UpgradePlayerParamConfig, &balance.UpgradePoliceParamConfig})
    {
        for (const UpgradeParamConfig& upgrade : *upgrades)
        {
            // The range is found once and then applied to each level. Types without a row,
            // Room2Speed among them, are skipped here; CheckUpgrades demands that this one has no
            // levels at all.
            const auto bound = std::ranges::find(UPGRADE_VALUES, upgrade.Type, &ParamBound::Type);
            if (bound == std::end(UPGRADE_VALUES))
                continue;
            for (const ParamValueConfig& level : upgrade.ParamValueConfigs)
            {
                if (!bound->Within.Holds(level.Value))
                    ExpectOfBalance(false,
                                    fmt::format("the upgrade {} at level {}", EnumName(upgrade.Type), level.Level),
                                    OutOfRange("Value", bound->Within, level.Value, bound->Why));
            }
        }
    }
}

void CheckConstants(const BalanceConfig& balance)
{
    // Two values that pass their own ranges can still fail together. With UseSpendMoneyValueAfter
    // 100 and SpendMoneyValue 1 the product is 100 * 1 * 0.02 = 2, which passes; with 40 and 1 it
    // is 0.8, which is refused.
    ExpectOfBalance(balance.UseSpendMoneyValueAfter * balance.SpendMoneyValue * INSTALMENT_SHARE >= 1,
                    "SpendMoneyValue", "with this UseSpendMoneyValueAfter, an instalment rounds to 0");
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
    // The smallest share of his time that a prisoner keeps at any level of Room1Speed: levels of
    // 0, 20 and 50 percent give 0.5. If the upgrade is not sold, the share stays 1 and the Timers
    // count in full.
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
        // The first row with a skin is compared with itself, so it needs only a Speed above 0.
        // Later rows must match it exactly: 2.5 after 3 is refused.
        ExpectOfBalance(speed > 0 && speed == pooledSpeed.value_or(speed), place,
                        "all rows with a skin need the same Speed, as a pooled unit keeps its first");
        pooledSpeed = speed;

        // With a share of 0.5, a Timer of 20 s leaves 10 s and passes both limits below, while one
        // of 12 s leaves 6 s and fails either.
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
    // The test receives the levels of one upgrade, an empty span if neither table sells it. Each
    // rule must therefore decide what a missing upgrade means: some below accept it, others refuse
    // it.
    const auto expect = [&balance](std::initializer_list<GameParamType> types, auto holds, std::string_view problem) {
        for (const GameParamType type : types)
            ExpectOfBalance(holds(UpgradeLevels(balance, type)), fmt::format("the upgrade {}", EnumName(type)),
                            problem);
    };
    // The test for an empty list must come before front(), which an empty span does not allow. An
    // upgrade under this rule must therefore be sold, and its first level alone is compared.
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
    // This also refuses a cashier that is not sold, which the rule before lets pass. After the
    // first level, at 0, one purchase is left.
    expect(
        {CashierRoom1, CashierRoom2, CashierRoom3, CashierRoom4}, [](auto levels) { return levels.size() == 2; },
        "must have exactly two levels");
    // CheckRanges already holds the values of these upgrades to 1 or more; what this adds is that
    // they must exist.
    expect({SecurityCapacity, Room1Income, Room2Income, Room3Income, Room4Income}, startsFrom(1),
           "must start at 1 or more");
    expect({ItemCapacity}, startsFrom(MIN_ITEM_CAPACITY), "must start at 3 or more, for the tutorial's first order");

    // A purchase takes the row of the next level, so the rows after a gap are never sold.
    for (const auto* upgrades : {&balance.UpgradePlayerParamConfig, &balance.UpgradePoliceParamConfig})
    {
        for (const UpgradeParamConfig& upgrade : *upgrades)
        {
            // Rows 1, 2, 3 pass; 1, 2, 4 stop at the 4, where 3 was due, and a list that begins at
            // 0 stops at once.
            int level = 0;
            for (const ParamValueConfig& row : upgrade.ParamValueConfigs)
                ExpectOfBalance(row.Level == ++level,
                                fmt::format("the upgrade {} at level {}", EnumName(upgrade.Type), row.Level),
                                "the levels must count up from 1");
        }
    }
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

        // An id is thus the task's position counted from 1, and a gap, a duplicate or a swapped
        // pair fails. The check of a saved game builds on this when it holds LastTaskId to the
        // number of tasks.
        expect(task.ID == ++lastId, "the ids must count up from 1");
        expect(task.Reward.has_value(), "RewardText names no reward");
        expect(!task.TaskText.empty(), "TaskText is empty, and the task list would show a bare key or nothing");
        expect(isPurchase ? task.ActionCount == 1 : task.ActionCount >= 1,
               "ActionCount must be 1 for a purchase, and at least 1 otherwise");
        // This goes by the order of TaskAction's members, so the place where a new action is added
        // to that enumeration decides whether it is allowed here.
        expect(task.ActionStart < TaskAction::RunTutorialPart2 && task.ActionCompleted < TaskAction::RunTutorialPart2,
               "only ActionFinish may start the tutorial, as the other actions run again at every load");
        if (task.TaskType == GameEvents::BuyUpgrade)
            expect(!UpgradeLevels(balance, task.ParamType).empty(), "the balance does not sell this upgrade");
        if (task.TaskType == GameEvents::ServeCriminal)
            expect(!isHiringOpen, "once a cashier can be hired, the player may never serve again");
        // std::exchange returns the old value: the first such task sees false and passes, a second
        // sees true and fails.
        if (task.TaskType == GameEvents::VipInCell)
            expect(!std::exchange(hadVip, true), "only the first VIP is free");
        // Set after the checks, so the task that opens hiring may itself ask for serving, and the
        // ban starts with the next one. It then holds for the rest of the list.
        isHiringOpen |= task.ActionFinish >= TaskAction::RunTutorialPart3;
    }
}

void CheckRanks(const BalanceConfig& balance)
{
    // Runs on through the ranks without a restart, so a task's Exp counts towards one rank only.
    // Tasks with Exp 5, 10 and 10 fit ranks that need 15 and 10: the first rank takes two tasks,
    // the second the last one.
    auto task = balance.Tasks.begin();
    int level = 0;
    for (const RankConfig& rank : balance.Ranks)
    {
        int exp = 0;
        // Stops once the need is met or the tasks run out. With Exp 5 and 10 left, a need of 12
        // and a need of 20 both end at 15, which differs from NeedExp and is refused. A need of 0
        // takes no task.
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
    // Comes first because CheckRanks counts on no Exp below 0, and CheckUnits on percentages of
    // Room1Speed that are within their range.
    CheckRanges(balance);
    CheckConstants(balance);
    CheckPrices(balance);
    CheckUnits(balance);
    CheckUpgrades(balance);
    CheckTasks(balance);
    CheckRanks(balance);
}

// The arguments are built even when the rule holds, which is why the range checks test the value
// first and call this with false only after a failure.
void ExpectOfBalance(bool holds, std::string_view place, std::string_view problem)
{
    if (!holds)
        throw ContentError(fmt::format("balance.json: {}: {}", place, problem));
}

// Looks in the player's table first and stops at the first match, so a type in both tables gives
// the player's levels. The span points into the balance and copies nothing: it must not be used
// after the balance is gone or its lists have changed. An upgrade in neither table gives an empty
// span, just as one without levels does.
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
