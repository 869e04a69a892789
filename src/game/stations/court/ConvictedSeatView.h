#pragma once

#include "game/stations/cells/SeatView.h"

namespace cellblock
{

class Animation;

/// A convict's seat, in the waiting room or before the judge.
class ConvictedSeatView final : public SeatView
{
public:
    void Show() override;
    void Describe(Fields& fields) override;

private:
    Animation* _animation = nullptr;
};

} // namespace cellblock
