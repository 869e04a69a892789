/*
 * Defines the tuning data as plain structs that are filled through their Describe methods.
 * BalanceConfig gathers them: single blocks sit in it by value, and lists are vectors of row
 * types, most of which come from the neighbouring headers. The initial values matter: a number
 * that Describe requires starts at 0, while the optional ones start with values that can be used
 * as they are.
 */
#pragma once

#include "engine/tween/Ease.h"
#include "game/core/balance/BasePointConfig.h"
#include "game/core/balance/BoostConfig.h"
#include "game/core/balance/TaskConfig.h"
#include "game/core/balance/TutorialConfig.h"
#include "game/core/balance/UnitConfig.h"
#include "game/core/balance/UpgradeParamConfig.h"

#include <vector>

namespace cellblock
{

struct SkillConfig
{
    GameParamType Type = GameParamType::None;
    float PriceStep = 0;
    float SkillStep = 0;

    void Describe(Fields& fields);
};

/// A rank and the experience that it takes to get there.
struct RankConfig
{
    int Level = 0;
    int NeedExp = 0;

    void Describe(Fields& fields);
};

struct SWATMissionSettings
{
    float MissionInterval = 60;
    float MissionTime = 60;
    int MinResourceAmount = 3;
    int MaxResourceAmount = 8;
    int MinRewardAmount = 150;
    int MaxRewardAmount = 300;

    void Describe(Fields& fields);
};

struct InterRepeatConfig
{
    float FirstInterDelay = 90;
    float InteractTimeout = 50;
    float AFKTimeout = 80;

    void Describe(Fields& fields);
};

struct RewardCaseConfig
{
    /// In percent.
    float SpawnChance = 100;
    float Cooldown = 30;
    int RewardAmount = 100;
    int AdMultiplier = 5;
    int Lifetime = 20;

    void Describe(Fields& fields);
};

struct ElitePrisonersConfig
{
    float SpawnInterval = 100;
    int Lifetime = 20;

    void Describe(Fields& fields);
};

/// How many prisoners may be angry at once, and how many more with each area.
struct AggressivePrisoners
{
    int StartCount = 0;
    int Room2 = 0;
    int Room3 = 0;
    int ExpandRoom1 = 0;

    void Describe(Fields& fields);
};

struct DelayServeIndicator
{
    float Delay = 0;

    void Describe(Fields& fields);
};

struct CameraMoveConfig
{
    // The type needs its namespace because the member takes over the name Ease inside this struct.
    cellblock::Ease Ease = cellblock::Ease::OutQuad;
    float CameraMoveTime = 0;
    float CameraFOV = 0;

    void Describe(Fields& fields);
};

/// Every number that tunes the game, from balance.json. Times are seconds.
struct BalanceConfig
{
    float StartSoft = 0;
    // Must be 1 or more, which Describe checks, so the initial 0 does not count as a valid
    // setting.
    int MaxLevels = 0;
    float CollectDelay = 0;
    float DecreaseCollectDelayK = 0;
    float MinCollectDelay = 0;
    float YRotation = 0;
    float SpawnResourceDelay = 0;
    float TimeBeforeSpend = 0;
    float SpendMoneyValue = 0;
    float CollectItemDelay = 0;
    float UseSpendMoneyValueAfter = 0;
    float SoftValue = 0;
    float CollectMoneyDelay = 0;
    int SpawnSoftValue = 0;
    float MainWindowOfferDuration = 60;
    // While GameFlag::FreeBoost is not set, boosts wait this long before an offer instead of using
    // the delays of their own rows; the first wait of BoostWardenPoliceman is the exception.
    float DelayBetweenOffers = 30;
    float OffersCycle = 60;

    /// The time in a cell that the upgrade window shows a room's speed as shortening.
    float PrisonerSeatTime = 12;
    float PrisonerSpeedK = 0;
    int StayPointCount = 0;
    int StayPointCountExpand = 0;
    float LivingDelay = 0;
    float ChangeVisualDelay = 0;
    float AggressiveProgress = 0;
    float CanBeAggressiveAfter = 0;
    int Prisoner1Done = 0;
    float TimeBeetwinMovement = 0;
    float TutorialAggressiveProgress = 0;
    float CaseTimer = 0;
    float UpgradeCapacityTimer = 0;
    float MoneyCountBeforBuyCop = 0;
    int TutorialVipSoft = 0;
    // Qualified for the same reason as Ease above: from here on the bare name means this member,
    // so the next line needs the namespace too.
    cellblock::CameraMoveConfig CameraMoveConfig;
    cellblock::CameraMoveConfig TutorialCameraMoveConfig;
    std::vector<UnitConfig> Units;
    // UpgradeList views rows of this kind through a span, so a list handed to it must not grow or
    // move while that UpgradeList is in use.
    std::vector<UpgradeParamConfig> UpgradePlayerParamConfig;
    std::vector<UpgradeParamConfig> UpgradePoliceParamConfig;
    std::vector<BasePointConfig> Points;
    std::vector<SkillConfig> Skills;
    std::vector<TutorialConfig> Tutorial;
    // A Boost keeps a reference to its row in this list, not a copy. Adding or removing rows while
    // boosts exist could leave those references dangling.
    std::vector<BoostConfig> Boosts;
    // The order counts, since SetTasksAutoNumber derives the ids from it.
    std::vector<TaskConfig> Tasks;
    std::vector<RankConfig> Ranks;
    SWATMissionSettings SwatMissionSettings;
    InterRepeatConfig InterstitialRepeatConfig;
    cellblock::RewardCaseConfig RewardCaseConfig;
    ElitePrisonersConfig ElitePrisoners;
    cellblock::AggressivePrisoners AggressivePrisoners;
    cellblock::DelayServeIndicator DelayServeIndicator;

    void Describe(Fields& fields);

    /// Numbers the tasks from 1 in their order.
    void SetTasksAutoNumber();
};

} // namespace cellblock
