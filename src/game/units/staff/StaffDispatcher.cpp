/*
 * Matches free staff with open work from both sides. When work appears (a prisoner sits down, a
 * car cycle completes, a visitor comes), an event handler takes the first free policeman of the
 * right kind in the factory's list. When a policeman becomes free, the matching On...Free method
 * draws one open job at random. Judges, car points and visitor points are cached by
 * ConnectStations and dropped by Disconnect, and outside that span their lists are empty and offer
 * no work. Units are read from the factory on each call, so they need no such refresh.
 */
#include "game/units/staff/StaffDispatcher.h"

#include "game/core/Random.h"
#include "game/stations/base/PointsFactory.h"
#include "game/stations/court/JudgePoint.h"
#include "game/stations/garage/PoliceCarPoint.h"
#include "game/stations/visitors/VisitorPoint.h"
#include "game/units/UnitFactory.h"
#include "game/units/prisoners/AIUnit.h"
#include "game/units/staff/AIPolicemanAssistant.h"
#include "game/units/staff/AIPolicemanClerk.h"
#include "game/units/staff/AIPolicemanRoom4.h"
#include "game/units/staff/AIPolicemanSecurity.h"

#include <algorithm>

namespace cellblock
{

namespace
{

// The owner is tested before its type is read, because a waiting unit may have no owner. Being
// owned by a seat is not enough: the state must be Waiting too.
bool IsWaitingPrisoner(const AIUnit* unit)
{
    return unit->State() == UnitState::Waiting && unit->Owner() &&
           unit->Owner()->GetUnitOwnerType() == UnitOwnerType::SeatPoint;
}

/// None for a policeman without followers. He leads only one kind at a time.
UnitSkinType KindLedBy(const AIPolicemanSecurity& policeman)
{
    // The first follower stands for the whole group. The empty test must come first, since front()
    // on an empty vector is undefined.
    const std::vector<AIUnit*>& followers = policeman.Criminals();
    return followers.empty() ? UnitSkinType::None : followers.front()->Skin;
}

// Unlike IsWaitingPrisoner, this asks nothing about the owner, so a convict counts wherever he
// waits.
bool IsWaitingConvict(const AIUnit* unit)
{
    return unit->Skin == UnitSkinType::Convicted && unit->State() == UnitState::Waiting;
}

// List order decides between several matches. The standard algorithm calls the test through
// std::invoke, so a plain pointer to a member function works as well as a lambda.
template <class Staff, class Test>
Staff* FindFirst(const std::vector<Staff*>& staff, const Test& test)
{
    const auto found = std::ranges::find_if(staff, test);
    return found == staff.end() ? nullptr : *found;
}

template <class Staff>
Staff* FindFree(const std::vector<Staff*>& staff)
{
    return FindFirst(staff, &Staff::IsFree);
}

/// Any of the items that pass the test; null if none does.
template <class Item, class Test>
Item* PickAny(Random& random, const std::vector<Item*>& items, const Test& test)
{
    // The draw is how many passing items to skip. If only B and D of A, B, C, D pass and 1 is
    // drawn, B lowers the counter to 0 and D is picked. The && keeps failing items from touching
    // the counter. If nothing passes, the search runs to the end and gives null, whatever was
    // drawn.
    int skipped = random.Range(0, static_cast<int>(std::ranges::count_if(items, test)));
    const auto picked = std::ranges::find_if(items, [&](const Item* item) { return test(item) && skipped-- == 0; });
    return picked == items.end() ? nullptr : *picked;
}

} // namespace

void StaffDispatcher::Init()
{
    // This subscription belongs to the factory rather than to a level's stations, so Disconnect
    // leaves it in place.
    _unitFactory->OnUnitChangeOwner.Add(this, [this](AIUnit& unit, IUnitOwner*) { OnUnitChangeOwner(unit); });
}

void StaffDispatcher::ConnectStations()
{
    _judges = _pointsFactory->GetPointsViewTypeOf<JudgePoint>(PointType::JudgePoint);
    _carPoints = _pointsFactory->GetPointsViewTypeOf<PoliceCarPoint>(PointType::PoliceCarPoint);
    _visitorPoints = _pointsFactory->GetPointsViewTypeOf<VisitorPoint>(PointType::VisitorPoint);

    for (JudgePoint* judge : _judges)
        judge->OnFree.Add(this, &StaffDispatcher::OnFreeJudge);
    for (PoliceCarPoint* point : _carPoints)
    {
        point->CycleComplete.Add(this, &StaffDispatcher::OnCycleComplete);
        // A point may already hold an order when it is connected, so it is offered to a clerk at
        // once instead of after its next cycle.
        OnCycleComplete(*point);
    }
    for (VisitorPoint* point : _visitorPoints)
        point->OnCustomerCame.Add(this, &StaffDispatcher::OnVisitorCame);
}

void StaffDispatcher::Disconnect()
{
    // Each exchange empties the member list while its old contents are walked, so a second call
    // finds no stations, and the free-staff handlers find no stale pointers.
    for (JudgePoint* judge : std::exchange(_judges, {}))
        judge->OnFree.RemoveAll(this);
    for (PoliceCarPoint* point : std::exchange(_carPoints, {}))
        point->CycleComplete.RemoveAll(this);
    for (VisitorPoint* point : std::exchange(_visitorPoints, {}))
        point->OnCustomerCame.RemoveAll(this);

    // The generic lambda serves three lists of different unit types; all they need in common is
    // OnFree.
    const auto leave = [this](const auto& staff) {
        for (auto* unit : staff)
            unit->OnFree.RemoveAll(this);
    };
    leave(_unitFactory->GetAllSecurityPoliceman());
    leave(_unitFactory->GetAllClerkPoliceman());
    leave(_unitFactory->GetAllRoom4Policeman());
}

bool StaffDispatcher::HaveCriminal() const
{
    return std::ranges::any_of(_unitFactory->GetAllUnit(), IsWaitingPrisoner);
}

AIPolicemanAssistant* StaffDispatcher::FindFreePolicemanAssistant() const
{
    return FindFree(_unitFactory->GetAllAssistantPoliceman());
}

AIPolicemanAssistant* StaffDispatcher::FindWaitingPolicemanCriminalTypeOf() const
{
    return FindFirst(_unitFactory->GetAllAssistantPoliceman(), [](const AIPolicemanAssistant* assistant) {
        return assistant->PolicemanAssistantState() == AIPolicemanAssistantState::WaitFreeJudge;
    });
}

AIPolicemanSecurity* StaffDispatcher::FindWaitPolicemanCriminalTypeOf(UnitSkinType skin) const
{
    // The current prisoner is tested for null before his skin is compared.
    return FindFirst(_unitFactory->GetAllSecurityPoliceman(), [skin](const AIPolicemanSecurity* policeman) {
        return policeman->PolicemanSecurityState() == AIPolicemanSecurityState::WaitFreeCell &&
               policeman->CurrentCriminal() && policeman->CurrentCriminal()->Skin == skin;
    });
}

void StaffDispatcher::OnPolicemanFree(AIPolicemanSecurity& policeman)
{
    // A policeman who already leads prisoners may only add one of the same skin; one without
    // followers may take any.
    const UnitSkinType led = KindLedBy(policeman);
    AIUnit* prisoner = PickAny(*_random, _unitFactory->GetAllUnit(), [led](const AIUnit* unit) {
        return IsWaitingPrisoner(unit) && (led == UnitSkinType::None || unit->Skin == led);
    });
    if (prisoner)
        policeman.GoToCriminal(*prisoner);
}

void StaffDispatcher::OnClerkFree(OrderCourier<PoliceCarPoint>& clerk)
{
    // His errand must not be replaced: a clerk who still has a point keeps it.
    if (clerk.CurrentVisitorPoint())
        return;

    // PickAny calls its test directly as test(item), which a bare member pointer does not allow,
    // hence std::mem_fn.
    if (PoliceCarPoint* point = PickAny(*_random, _carPoints, std::mem_fn(&PoliceCarPoint::HasOrder)))
        Send(clerk, *point);
}

void StaffDispatcher::OnPolicemanRoom4Free(OrderCourier<VisitorPoint>& policeman)
{
    if (policeman.CurrentVisitorPoint())
        return;

    // A point that already awaits a clerk is passed over, even if it has an order.
    const auto isOpen = [](const VisitorPoint* point) { return point->HasOrder() && !point->AwaitClerk(); };
    if (VisitorPoint* point = PickAny(*_random, _visitorPoints, isOpen))
        Send(policeman, *point);
}

void StaffDispatcher::OnAssistantFree(AIPolicemanAssistant& assistant)
{
    const auto isClaimed = [](const AIUnit* unit) { return IsWaitingConvict(unit) && unit->IsHasPoliceMan(); };
    // The judge serves only as a condition here: one who is bought and has no prisoners must
    // exist, but which one is not passed on to the assistant.
    const auto isVacant = [](const JudgePoint* judge) { return judge->IsBought() && judge->PrisonerCount() <= 0; };
    AIUnit* convict = PickAny(*_random, _unitFactory->GetAllUnit(), isClaimed);
    if (convict && std::ranges::any_of(_judges, isVacant))
        assistant.GoToCriminal(*convict);
}

void StaffDispatcher::OnUnitChangeOwner(AIUnit& unit)
{
    // Seats also own one whom the player is just taking, and a judge counts as seats.
    if (unit.Skin == UnitSkinType::PrisonerTutorial || !IsWaitingPrisoner(&unit))
        return;

    // Only the first free policeman is considered. If he leads another kind, this event sends
    // nobody, and the prisoner stays available to OnPolicemanFree.
    AIPolicemanSecurity* policeman = FindFree(_unitFactory->GetAllSecurityPoliceman());
    if (!policeman)
        return;

    if (const UnitSkinType led = KindLedBy(*policeman); led == UnitSkinType::None || led == unit.Skin)
        policeman->GoToCriminal(unit);
}

void StaffDispatcher::OnCycleComplete(PoliceCarPoint& point)
{
    // With no clerk free the order simply stays at the point, where OnClerkFree can find it later.
    if (AIPolicemanClerk* clerk = FindFree(_unitFactory->GetAllClerkPoliceman()); clerk && point.HasOrder())
        Send(*clerk, point);
}

void StaffDispatcher::OnVisitorCame(VisitorPoint& point)
{
    if (AIPolicemanRoom4* policeman = FindFree(_unitFactory->GetAllRoom4Policeman()))
        Send(*policeman, point);
}

void StaffDispatcher::OnFreeJudge()
{
    for (AIUnit* unit : _unitFactory->GetAllUnit())
    {
        // Units of another skin or in another state keep their flag.
        if (IsWaitingConvict(unit))
            unit->SetIsHasPoliceMan(false);
    }
}

void StaffDispatcher::Send(OrderCourier<PoliceCarPoint>& clerk, PoliceCarPoint& point)
{
    clerk.SetVisitorPoint(point);
    // One entry of the order is drawn at random, and only its type matters to the clerk. Both
    // callers check HasOrder first.
    clerk.GoToItemGeneratorTypeOf(_random->RandomValue(point.Order()).Type);
}

void StaffDispatcher::Send(OrderCourier<VisitorPoint>& policeman, VisitorPoint& point)
{
    policeman.SetVisitorPoint(point);
    policeman.GoToItemGeneratorTypeOf(point.CurrentNeedRes());
}

} // namespace cellblock
