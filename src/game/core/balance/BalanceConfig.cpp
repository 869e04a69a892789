/*
 * Maps the balance data onto the structs that hold it, field by field and by name. BalanceConfig
 * is the root: its Describe names the plain numbers first, then the nested blocks and lists, whose
 * types each have a Describe of their own. A field goes through Required when the data has to give
 * it and through Optional when it may be left out. Two Check calls add rules on values that were
 * just read, and SetTasksAutoNumber is a separate step for once the task list is filled.
 */
#include "game/core/balance/BalanceConfig.h"

#include "engine/data/Fields.h"

namespace cellblock
{

// A skill has no usable initial values: its type starts as None and both steps as 0, so the data
// has to give all three.
void SkillConfig::Describe(Fields& fields)
{
    fields.Required("Type", Type);
    fields.Required("PriceStep", PriceStep);
    fields.Required("SkillStep", SkillStep);
}

void RankConfig::Describe(Fields& fields)
{
    fields.Required("Level", Level);
    fields.Required("NeedExp", NeedExp);
}

// Each value may be left out, since the struct starts it above zero, such as 3 to 8 for the
// resource amount.
void SWATMissionSettings::Describe(Fields& fields)
{
    fields.Optional("MissionInterval", MissionInterval);
    fields.Optional("MissionTime", MissionTime);
    fields.Optional("MinResourceAmount", MinResourceAmount);
    fields.Optional("MaxResourceAmount", MaxResourceAmount);
    fields.Optional("MinRewardAmount", MinRewardAmount);
    fields.Optional("MaxRewardAmount", MaxRewardAmount);
}

void InterRepeatConfig::Describe(Fields& fields)
{
    fields.Optional("FirstInterDelay", FirstInterDelay);
    fields.Optional("InteractTimeout", InteractTimeout);
    fields.Optional("AFKTimeout", AFKTimeout);
}

void RewardCaseConfig::Describe(Fields& fields)
{
    fields.Optional("SpawnChance", SpawnChance);
    fields.Optional("Cooldown", Cooldown);
    fields.Optional("RewardAmount", RewardAmount);
    fields.Optional("AdMultiplier", AdMultiplier);
    fields.Optional("Lifetime", Lifetime);
}

void ElitePrisonersConfig::Describe(Fields& fields)
{
    fields.Optional("SpawnInterval", SpawnInterval);
    fields.Optional("Lifetime", Lifetime);
}

// The counts start at 0, which is also a possible setting, so a forgotten field would pass for a
// deliberate 0 if it were not required.
void AggressivePrisoners::Describe(Fields& fields)
{
    fields.Required("StartCount", StartCount);
    fields.Required("Room2", Room2);
    fields.Required("Room3", Room3);
    fields.Required("ExpandRoom1", ExpandRoom1);
}

void DelayServeIndicator::Describe(Fields& fields)
{
    fields.Required("Delay", Delay);
}

// Only the easing has a usable initial value, OutQuad; the other two start at 0 and have to come
// from the data.
void CameraMoveConfig::Describe(Fields& fields)
{
    fields.Optional("Ease", Ease);
    fields.Required("CameraMoveTime", CameraMoveTime);
    fields.Required("CameraFOV", CameraFOV);
}

void BalanceConfig::Describe(Fields& fields)
{
    fields.Required("StartSoft", StartSoft);
    fields.Required("MaxLevels", MaxLevels);
    // Has to follow the read of MaxLevels, because the condition is evaluated right here: the
    // initial 0 would fail it, and 1 is the lowest value that passes.
    fields.Check(MaxLevels >= 1, "MaxLevels", "must be 1 or more");
    fields.Required("CollectDelay", CollectDelay);
    fields.Required("DecreaseCollectDelayK", DecreaseCollectDelayK);
    fields.Required("MinCollectDelay", MinCollectDelay);
    fields.Required("YRotation", YRotation);
    fields.Required("SpawnResourceDelay", SpawnResourceDelay);
    fields.Required("TimeBeforeSpend", TimeBeforeSpend);
    fields.Required("SpendMoneyValue", SpendMoneyValue);
    fields.Required("CollectItemDelay", CollectItemDelay);
    fields.Required("UseSpendMoneyValueAfter", UseSpendMoneyValueAfter);
    fields.Required("SoftValue", SoftValue);
    fields.Required("CollectMoneyDelay", CollectMoneyDelay);
    fields.Required("SpawnSoftValue", SpawnSoftValue);
    fields.Optional("MainWindowOfferDuration", MainWindowOfferDuration);
    fields.Optional("DelayBetweenOffers", DelayBetweenOffers);
    fields.Optional("OffersCycle", OffersCycle);
    fields.Optional("PrisonerSeatTime", PrisonerSeatTime);
    fields.Required("PrisonerSpeedK", PrisonerSpeedK);
    fields.Required("StayPointCount", StayPointCount);
    fields.Required("StayPointCountExpand", StayPointCountExpand);
    fields.Required("LivingDelay", LivingDelay);
    fields.Required("ChangeVisualDelay", ChangeVisualDelay);
    fields.Required("AggressiveProgress", AggressiveProgress);
    fields.Required("CanBeAggressiveAfter", CanBeAggressiveAfter);
    fields.Required("Prisoner1Done", Prisoner1Done);
    fields.Required("TimeBeetwinMovement", TimeBeetwinMovement);
    fields.Required("TutorialAggressiveProgress", TutorialAggressiveProgress);
    fields.Required("CaseTimer", CaseTimer);
    fields.Required("UpgradeCapacityTimer", UpgradeCapacityTimer);
    fields.Required("MoneyCountBeforBuyCop", MoneyCountBeforBuyCop);
    fields.Required("TutorialVipSoft", TutorialVipSoft);
    fields.Required("CameraMoveConfig", CameraMoveConfig);
    fields.Required("TutorialCameraMoveConfig", TutorialCameraMoveConfig);
    fields.Required("Units", Units);
    fields.Required("UpgradePlayerParamConfig", UpgradePlayerParamConfig);
    fields.Required("UpgradePoliceParamConfig", UpgradePoliceParamConfig);
    fields.Required("Points", Points);
    fields.Required("Skills", Skills);
    fields.Required("Tutorial", Tutorial);
    fields.Required("Boosts", Boosts);
    fields.Required("Tasks", Tasks);
    fields.Required("Ranks", Ranks);
    // Required asks for the list itself, this check for a row in it, so an empty list does not
    // pass.
    fields.Check(!Ranks.empty(), "Ranks", "there must be at least one");
    // This block and the next three may be absent as a whole, as their structs start with non-zero
    // values.
    fields.Optional("SwatMissionSettings", SwatMissionSettings);
    fields.Optional("InterstitialRepeatConfig", InterstitialRepeatConfig);
    fields.Optional("RewardCaseConfig", RewardCaseConfig);
    fields.Optional("ElitePrisoners", ElitePrisoners);
    fields.Required("AggressivePrisoners", AggressivePrisoners);
    fields.Required("DelayServeIndicator", DelayServeIndicator);
}

// Replaces the ID that TaskConfig::Describe read, so that a task's number follows from its place
// alone: three tasks become 1, 2 and 3 whatever the data said. Inserting a row shifts the number
// of every task after it. RelatedTask keeps the number it was read with.
void BalanceConfig::SetTasksAutoNumber()
{
    int id = 0;
    for (TaskConfig& task : Tasks)
        task.ID = ++id;
}

} // namespace cellblock
