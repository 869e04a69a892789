#pragma once

#include "game/core/SoftReceivedPlace.h"

namespace cellblock
{

enum class SoftReceivedType
{
    income,
    spend,
};

/// The soft currency that was earned or spent since the last report, by place. Spending counts negative.
struct SoftReceivedEventData
{
    SoftReceivedType Type = SoftReceivedType::income;
    int Room1Income = 0;
    int Room2Income = 0;
    int Room3Income = 0;
    int Room4Income = 0;
    int Room1AutoIncome = 0;
    int Room2AutoIncome = 0;
    int RewardedCaseIncome = 0;
    int SwatIncome = 0;

    /// Task rewards and amounts without a place are not booked.
    void UpdateParam(SoftReceivedPlace place, int amount);
    void Reset() { *this = {Type}; }
};

} // namespace cellblock
