#pragma once

namespace cellblock
{

enum class UnitOwnerType
{
    None,
    SeatPoint,
    CellPoint,
    Policeman,
    JudgePoint,
};

/// Whoever holds an AI unit at the moment: its seats, its cell, its judge or the one it follows.
class IUnitOwner
{
public:
    virtual ~IUnitOwner() = default;
    virtual UnitOwnerType GetUnitOwnerType() const = 0;
};

} // namespace cellblock
