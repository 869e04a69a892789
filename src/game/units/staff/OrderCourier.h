#pragma once

#include "game/units/staff/CarrierUnit.h"

namespace cellblock
{

enum class AIPolicemanClerkState
{
    None,
    GoToGenerator,
    GoToCustomer,
    Idle,
    GoToSpawn,
    TakeItem,
};

/// The room-4 policeman goes through the same states as the clerk.
using AIPolicemanRoom4State = AIPolicemanClerkState;

/// A policeman who brings one item of an order from its generator to the `Point` that posted it.
template <class Point>
class OrderCourier : public CarrierUnit
{
public:
    /// A handler may give him his next errand at once.
    Event<OrderCourier&> OnFree;

    /// The order point that he serves, if any.
    Point* CurrentVisitorPoint() const { return _currentVisitorPoint; }
    void SetVisitorPoint(Point& point);
    void GoToItemGeneratorTypeOf(GameParamType type);
    void MakeFree();

    /// He stands at his post.
    void OnSpawnPoint() { SetState(UnitState::Idle); }

    void Reinitialize(const UnitConfig& config);
    void Tick(float deltaTime) override;

protected:
    AIPolicemanClerkState PolicemanState() const { return _policemanState; }
    virtual void Deliver(Point& point) = 0;

private:
    void SetPolicemanState(AIPolicemanClerkState state);
    void OnCameToGenerator();
    void OnCameToVisitor();
    void GiveUp();
    Point* LeavePoint();
    void GoToSpawn();

    AIPolicemanClerkState _policemanState = AIPolicemanClerkState::None;
    Point* _currentVisitorPoint = nullptr;
};

} // namespace cellblock
