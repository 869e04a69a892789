/*
 * Books each amount under the total of its place; both cashiers of room 1 share one total.
 */
#include "game/core/SoftReceivedEventData.h"

#include "game/core/Numbers.h"

namespace cellblock
{

void SoftReceivedEventData::UpdateParam(SoftReceivedPlace place, int amount)
{
    // The sum is formed as a double, so it cannot overflow an int: 2147483000 plus 1000 stops at
    // 2147483647.
    const auto add = [amount](int& total) { total = TruncateToInt(static_cast<double>(total) + amount); };
    switch (place)
    {
    case SoftReceivedPlace::cashier_1_room_1:
    case SoftReceivedPlace::cashier_2_room_1:
        return add(Room1Income);
    case SoftReceivedPlace::cashier_room_2:
        return add(Room2Income);
    case SoftReceivedPlace::cashier_room_3:
        return add(Room3Income);
    case SoftReceivedPlace::cashier_room_4:
        return add(Room4Income);
    case SoftReceivedPlace::swat_mission:
        return add(SwatIncome);
    case SoftReceivedPlace::auto_income_room_1:
        return add(Room1AutoIncome);
    case SoftReceivedPlace::auto_income_room_2:
        return add(Room2AutoIncome);
    case SoftReceivedPlace::reward_case:
        return add(RewardedCaseIncome);
    // Listed by name instead of a default, so a compiler can warn about an unhandled new place.
    case SoftReceivedPlace::none:
    case SoftReceivedPlace::task:
        return;
    }
}

} // namespace cellblock
