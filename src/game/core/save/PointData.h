#pragma once

#include "game/core/PointType.h"

namespace cellblock
{

/// A station as it is saved.
struct PointData
{
    int Region = 0;
    int Id = 0;
    int Level = 0;
    bool IsBought = false;
    PointType Type = PointType::None;
    int RemainingMoney = 0;

    bool operator==(const PointData&) const = default;
};

} // namespace cellblock
