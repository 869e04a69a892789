#pragma once

namespace cellblock
{

/// Where soft currency was earned or spent.
enum class SoftReceivedPlace
{
    none,
    cashier_1_room_1,
    cashier_2_room_1,
    cashier_room_2,
    cashier_room_3,
    swat_mission,
    auto_income_room_1,
    auto_income_room_2,
    reward_case,
    task,
    cashier_room_4,
};

} // namespace cellblock
