#pragma once

#include "game/units/staff/CarrierUnit.h"

namespace cellblock
{

enum class CourierState
{
    None,
    GoToGenerator,
    GoToCustomer,
    Idle,
    GoToSpawn,
    TakeItem,
};

/// A policeman who brings one item of an order from its generator to the `Point` that posted it.
template <class Point>
class OrderCourier : public CarrierUnit
{
public:
    /// A handler may give him his next errand at once.
    Event<OrderCourier&> OnFree;

    CourierState PolicemanState() const { return _policemanState; }

    /// The order point that he serves, if any.
    Point* CurrentVisitorPoint() const { return _currentVisitorPoint; }
    void SetVisitorPoint(Point& point);
    void GoToItemGeneratorTypeOf(GameParamType type);
    void MakeFree();

    void Reinitialize(const UnitConfig& config);
    void Tick(float deltaTime) override;

protected:
    virtual void Deliver(Point& point) = 0;

private:
    void SetPolicemanState(CourierState state);
    void OnCameToGenerator();
    void OnCameToVisitor();
    void GiveUp();
    Point* LeavePoint();
    void GoToSpawn();

    CourierState _policemanState = CourierState::None;
    Point* _currentVisitorPoint = nullptr;
};

} // namespace cellblock
