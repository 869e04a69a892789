#pragma once

#include "engine/container/Injectable.h"
#include "game/core/UnitSkinType.h"

#include <vector>

namespace cellblock
{

class AIPolicemanAssistant;
class AIPolicemanSecurity;
class AIUnit;
class JudgePoint;
class PointsFactory;
class PoliceCarPoint;
class Random;
class UnitFactory;
class VisitorPoint;

template <class Point>
class OrderCourier;

/// Brings free staff and open work together: security policemen and waiting prisoners, clerks and police cars,
/// room-4 policemen and visitors.
class StaffDispatcher final : public Injectable
{
public:
    using Injectable::Injectable;

    /// Listens for prisoners who sit down.
    void Init();
    void ConnectStations();

    /// Stops listening to the level's stations and staff.
    void Disconnect();

    /// Whether any prisoner waits on a seat.
    bool HaveCriminal() const;

    // Each of these is the first such policeman, or null.
    AIPolicemanAssistant* FindFreePolicemanAssistant() const;

    /// An assistant who waits for a judge.
    AIPolicemanAssistant* FindWaitingPolicemanCriminalTypeOf() const;

    /// A security policeman who waits for a cell for that kind of prisoner.
    AIPolicemanSecurity* FindWaitPolicemanCriminalTypeOf(UnitSkinType skin) const;

    // Each of these looks for work for one who is free.
    void OnPolicemanFree(AIPolicemanSecurity& policeman);
    void OnClerkFree(OrderCourier<PoliceCarPoint>& clerk);
    void OnPolicemanRoom4Free(OrderCourier<VisitorPoint>& policeman);
    void OnAssistantFree(AIPolicemanAssistant& assistant);

private:
    void OnUnitChangeOwner(AIUnit& unit);
    void OnCycleComplete(PoliceCarPoint& point);
    void OnVisitorCame(VisitorPoint& point);
    void OnFreeJudge();
    void Send(OrderCourier<PoliceCarPoint>& clerk, PoliceCarPoint& point);
    static void Send(OrderCourier<VisitorPoint>& policeman, VisitorPoint& point);

    Inject<UnitFactory> _unitFactory{this};
    Inject<PointsFactory> _pointsFactory{this};
    Inject<Random> _random{this};
    std::vector<JudgePoint*> _judges;
    std::vector<PoliceCarPoint*> _carPoints;
    std::vector<VisitorPoint*> _visitorPoints;
};

} // namespace cellblock
