#pragma once

#include "game/units/staff/OrderCourier.h"

namespace cellblock
{

class PoliceCarPoint;

/// Fills the orders of the police cars.
class AIPolicemanClerk final : public OrderCourier<PoliceCarPoint>
{
public:
    AIPolicemanClerkState PolicemanClerkState() const { return PolicemanState(); }

private:
    void Deliver(PoliceCarPoint& point) override;
};

} // namespace cellblock
