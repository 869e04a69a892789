/*
 * Carries one order at a time from a generator to a point of either kind. A caller claims the
 * point with SetVisitorPoint, then starts the walk with GoToItemGeneratorTypeOf; Tick does the
 * rest. Delivery and failure both end in GoToSpawn, which empties his arms and makes him free.
 */
#include "game/units/staff/OrderCourier.h"

#include "engine/base/Log.h"
#include "engine/scene/SceneObject.h"
#include "game/stations/garage/PoliceCarPoint.h"
#include "game/stations/visitors/VisitorPoint.h"

#include <fmt/format.h>

namespace cellblock
{

template <class Point>
void OrderCourier<Point>::SetVisitorPoint(Point& point)
{
    LeavePoint();
    _currentVisitorPoint = &point;
    point.SetAwaitClerk(true);
    // If the order is completed before he delivers, he abandons the errand wherever he is.
    point.OrderComplete.Add(this, &OrderCourier::GiveUp);
}

template <class Point>
void OrderCourier<Point>::GoToItemGeneratorTypeOf(GameParamType type)
{
    if (WalkToGenerator(type))
        SetPolicemanState(AIPolicemanClerkState::GoToGenerator);
    else
        GetLog().Error(fmt::format("Can`t find generator type of {0}", EnumName(type)));
}

template <class Point>
void OrderCourier<Point>::MakeFree()
{
    _isFree = true;
    OnFree.Raise(*this);
}

template <class Point>
void OrderCourier<Point>::Reinitialize(const UnitConfig& config)
{
    // Handlers from his previous use must be gone before the switch to Idle raises OnFree.
    OnFree.Clear();
    LeavePoint();
    Configure(config);
    SetPolicemanState(AIPolicemanClerkState::Idle);
}

template <class Point>
void OrderCourier<Point>::Tick(float deltaTime)
{
    // On arrival only the unit state changes; the duty stays GoToSpawn, and he has been free since
    // he set out.
    if (_policemanState == AIPolicemanClerkState::GoToSpawn && Approach(deltaTime))
        SetState(UnitState::Idle);
    else if (_policemanState == AIPolicemanClerkState::GoToCustomer && Approach(deltaTime, WIDE_ARRIVAL_DISTANCE))
        OnCameToVisitor();
    else if (_policemanState == AIPolicemanClerkState::GoToGenerator && Approach(deltaTime, WIDE_ARRIVAL_DISTANCE))
        OnCameToGenerator();
}

template <class Point>
void OrderCourier<Point>::SetPolicemanState(AIPolicemanClerkState state)
{
    if (std::exchange(_policemanState, state) == state || state == AIPolicemanClerkState::None)
        return;

    SetState(state == AIPolicemanClerkState::Idle || state == AIPolicemanClerkState::TakeItem ? UnitState::Idle
                                                                                              : UnitState::Moving);
    if (state == AIPolicemanClerkState::Idle || state == AIPolicemanClerkState::GoToSpawn)
        MakeFree();
    else
        MakeBusy();
}

template <class Point>
void OrderCourier<Point>::OnCameToGenerator()
{
    // TakeItem runs first, so without a point he may still take an item, which GiveUp then drops.
    if (!TakeItem() || !_currentVisitorPoint)
    {
        GiveUp();
        return;
    }

    SetDestination(_currentVisitorPoint->Object().Position());
    SetPolicemanState(AIPolicemanClerkState::GoToCustomer);
}

template <class Point>
void OrderCourier<Point>::OnCameToVisitor()
{
    // He stops listening before Deliver, so an OrderComplete raised during the delivery cannot
    // call GiveUp and drop the item too early.
    if (Point* point = LeavePoint())
        Deliver(*point);
    GoToSpawn();
}

template <class Point>
void OrderCourier<Point>::GiveUp()
{
    // The errand is open again, for him or for another.
    if (Point* point = LeavePoint(); point && point->HasOrder())
        point->SetAwaitClerk(false);
    GoToSpawn();
}

template <class Point>
Point* OrderCourier<Point>::LeavePoint()
{
    if (_currentVisitorPoint)
        _currentVisitorPoint->OrderComplete.Remove(this, &OrderCourier::GiveUp);
    return std::exchange(_currentVisitorPoint, nullptr);
}

template <class Point>
void OrderCourier<Point>::GoToSpawn()
{
    // Arms and destination are settled before the state change, since its OnFree may start a new
    // errand at once.
    DropItems();
    SetDestination(_spawnPosition);
    SetPolicemanState(AIPolicemanClerkState::GoToSpawn);
}

// The method bodies are in this source file, so each further point type needs its own line here to
// link.
template class OrderCourier<PoliceCarPoint>;
template class OrderCourier<VisitorPoint>;

} // namespace cellblock
