#pragma once

namespace cellblock
{

class Fields;

/// How an item jumps and how it is laid out with others.
struct ItemConfig
{
    /// A dropped item lands within this distance along each axis.
    float DropRange = 1;
    float JumpForce = 1;
    float JumpTime = 1;

    /// The spacing of grids and walls, and that between a wall's columns.
    float PositionStep = 2;
    float PositionStepX = 0;

    void Describe(Fields& fields);
};

} // namespace cellblock
