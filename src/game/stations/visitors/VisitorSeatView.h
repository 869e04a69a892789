#pragma once

#include "game/stations/cells/SeatView.h"

namespace cellblock
{

class AIUnit;

/// A visitor's seat at a counter.
class VisitorSeatView final : public SeatView
{
public:
    void SetParent(AIUnit& unit);
};

} // namespace cellblock
