/*
 * Names the rewards that an advertisement can pay for, numbered by position from 0.
 */
#pragma once

namespace cellblock
{

/// What a rewarded advertisement pays for, in the publisher's words.
enum class AdRewardType
{
    rewarded_case,
    boost_income,
    boost_speed,
    boost_prisoners,
    boost_warden_policeman,
    vip_prisoner,
    reward_point,
    upgrade_window,
    // The names from here to upgrade_assistents_speed also occur in AdPlacement in the same order.
    // Each is 7 lower here, so convert by name or by that offset, never by a plain cast.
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
    other,
};

} // namespace cellblock
