/*
 * Names the places in the game that can ask for an advertisement. Values follow position from None
 * as 0, so a new name in the middle renumbers those after it.
 */
#pragma once

namespace cellblock
{

/// Where an advertisement is asked for. Analytics report the names.
enum class AdPlacement
{
    None,
    FirstHard,
    BoostSpeedUp,
    BoostIncome,
    BoostPrisoner,
    BoostWardenPoliceman,
    PlayerAFK,
    PrisonerInJail,
    Room2PointCopComplete,
    Room3PointJudgeComplete,
    UpgradeWindowClosed,
    UpgradeWindow,
    RewardedCase,
    VIPPrisoner,
    RewardPoint,
    // From here the names and their order match AdRewardType, but the numbers do not: this one is
    // 15 here and 8 there, so a cast between the two gives a wrong entry.
    upgrade_room1_income,
    upgrade_room1_speed,
    upgrade_room1_cashier,
    upgrade_room2_income,
    upgrade_room2_speed,
    upgrade_room2_cashier,
    upgrade_room3_income,
    upgrade_room3_speed,
    upgrade_room3_cashier,
    upgrade_security_count,
    upgrade_security_speed,
    upgrade_security_capacity,
    upgrade_skills_collect_range,
    upgrade_skills_criminal_capacity,
    upgrade_skills_item_capacity,
    upgrade_skills_player_speed,
    upgrade_clerks_count,
    upgrade_clerks_speed,
    upgrade_assistents_count,
    upgrade_assistents_speed,
};

} // namespace cellblock
