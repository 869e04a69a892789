#pragma once

namespace cellblock
{

/// What a unit is doing, which also selects its animation.
enum class UnitState
{
    Idle,
    Waiting,
    Moving,
    MovingToCell,
    Following,
    Leaving,
    VisitorSeat,
    Register,
    Aggressive,
    MovingToAggressive,
    Lie,
    PushUp,
    Cry,
    WaitingCop,
    MoveToSeat,
};

} // namespace cellblock
