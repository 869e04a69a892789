#pragma once

#include "game/units/staff/OrderCourier.h"

namespace cellblock
{

class VisitorPoint;

/// Brings the visitors what they have ordered.
class AIPolicemanRoom4 final : public OrderCourier<VisitorPoint>
{
public:
    AIPolicemanRoom4State PolicemanRoom4State() const { return PolicemanState(); }

private:
    void Deliver(VisitorPoint& point) override;
};

} // namespace cellblock
