/*
 * Keeps the levels of the police upgrades and turns them into staff. The tables below say what an
 * upgrade type means: a count spawns an officer at a free post, a cashier upgrade fills registers,
 * and a speed or the capacity is handed to the units already present. Enlist places a new officer
 * and ties his OnFree event to the dispatcher, which finds him work. LoadSave hires from saved
 * levels, while UpgradeParam raises one level and then reports it.
 */
#include "game/units/staff/AIPoliceSystem.h"

#include "engine/scene/SceneObject.h"
#include "game/core/AppEventProvider.h"
#include "game/core/LevelSystem.h"
#include "game/core/Numbers.h"
#include "game/core/balance/BalanceConfig.h"
#include "game/stations/arrivals/PoliceSpawnPoint.h"
#include "game/stations/base/PointsFactory.h"
#include "game/units/UnitFactory.h"
#include "game/units/base/RegisterPlaces.h"
#include "game/units/staff/AICashier.h"
#include "game/units/staff/AIPolicemanAssistant.h"
#include "game/units/staff/AIPolicemanClerk.h"
#include "game/units/staff/AIPolicemanRoom4.h"
#include "game/units/staff/AIPolicemanSecurity.h"

#include <algorithm>
#include <cmath>

namespace cellblock
{

namespace
{

/// A kind of policeman, and the upgrades that hire him and speed him up.
struct StaffKind
{
    UnitType Unit;
    GameParamType Count;
    GameParamType Speed;
};

// FindKind returns the first match, so a unit type or a parameter belongs in one row only.
constexpr StaffKind STAFF_KINDS[] = {
    {UnitType::AIPolicemanSecurity, GameParamType::SecurityCount, GameParamType::SecuritySpeed},
    {UnitType::AIPolicemanClerk, GameParamType::ClerkCount, GameParamType::ClerkSpeed},
    {UnitType::AIPolicemanAssistant, GameParamType::AssistantCount, GameParamType::AssistantSpeed},
    {UnitType::AIPolicemanRoom4, GameParamType::PoliceRoom4Count, GameParamType::PoliceRoom4Speed},
};

/// The registers that each cashier upgrade staffs.
constexpr std::pair<GameParamType, int> CASHIER_POSTS[] = {
    {GameParamType::CashierRoom1, RegisterPlaces::ROOM_1},   {GameParamType::CashierRoom1, RegisterPlaces::WING},
    {GameParamType::CashierRoom2, RegisterPlaces::GARAGE},   {GameParamType::CashierRoom3, RegisterPlaces::COURT},
    {GameParamType::CashierRoom4, RegisterPlaces::VISITORS},
};

/// The hires that the tutorial waits for.
constexpr std::pair<GameParamType, GameEvents> TUTORIAL_EVENTS[] = {
    {GameParamType::SecurityCount, GameEvents::BuyUpgrade},
    {GameParamType::CashierRoom1, GameEvents::BuyCashier},
    {GameParamType::CashierRoom2, GameEvents::BuyRoom2Clerk},
};

// Searches by whichever column is given, so one table answers for a unit type, its count or its
// speed. Null means that the value is not in that column, which callers use as a test.
template <class Value>
const StaffKind* FindKind(Value StaffKind::* member, Value value)
{
    const StaffKind* kind = std::ranges::find(STAFF_KINDS, value, member);
    return kind == std::end(STAFF_KINDS) ? nullptr : kind;
}

// One handler serves both cases: it runs on each OnFree, and also right now if the unit is to
// start at once.
template <class Staff, class Handler>
void Connect(Staff& unit, StaffDispatcher& dispatcher, Handler findWork, bool atOnce)
{
    unit.OnFree.Add(&dispatcher, findWork);
    if (atOnce)
        (dispatcher.*findWork)(unit);
}

} // namespace

AIPoliceSystem::AIPoliceSystem(Container& container) : Injectable(container), _dispatcher(container)
{
    _levelSystem->OnAllInited.Add(&_dispatcher, &StaffDispatcher::ConnectStations);
    _levelSystem->OnDestroyLevel.Add(&_dispatcher, &StaffDispatcher::Disconnect);
}

void AIPoliceSystem::Init()
{
    if (_upgrades.Init(_balance->UpgradePoliceParamConfig, GetLog()))
        _dispatcher.Init();
}

void AIPoliceSystem::LoadSave(std::vector<UpgradableParam> source)
{
    // The levels go in before the hiring, because each new officer gets his speed and capacity
    // from them.
    _upgrades.Load(std::move(source));
    for (const UpgradableParam& param : _upgrades.Params())
    {
        int hired = 0;
        // A value of 3 asks for three hires. For a speed or a capacity Hire returns false at once,
        // so nobody comes. It also returns false when no post is free, which ends the loop if the
        // value exceeds the posts.
        while (static_cast<float>(hired) < param.ParamValueConfig.Value && Hire(param.GameParamType, false))
            ++hired;
    }
}

void AIPoliceSystem::UpgradeParam(GameParamType type)
{
    // A parameter that cannot be raised ends here, with no hire and no event.
    if (!_upgrades.Raise(type))
        return;

    // Has no effect for a type that is neither a count nor a cashier upgrade.
    Hire(type, true);
    if (const StaffKind* kind = FindKind(&StaffKind::Speed, type))
        ApplySpeed(kind->Unit);
    if (type == GameParamType::SecurityCapacity)
        ApplyCapacity();

    for (const auto& [awaited, event] : TUTORIAL_EVENTS)
    {
        if (awaited == type)
            _eventProvider->TriggerEvent(AppEventType::Tutorial, event);
    }
    _eventProvider->TriggerEvent(AppEventType::Analytics, GameEvents::BuyUpgrade, {type});
    _eventProvider->TriggerEvent(AppEventType::Tasks, GameEvents::BuyUpgrade, {type});
}

bool AIPoliceSystem::CanUpgrade(GameParamType type) const
{
    // Null for anything but a speed, and then the next level alone decides. Clerk speed is refused
    // while there are no clerks, even if levels are left.
    const StaffKind* spedUp = FindKind(&StaffKind::Speed, type);
    return _upgrades.HasNextLevel(type) && (!spedUp || !StaffOf(spedUp->Unit).empty());
}

float AIPoliceSystem::GetParamValue(GameParamType type, bool nextLevel) const
{
    return _upgrades.GetValue(type, nextLevel ? 1 : 0);
}

BaseUnitView* AIPoliceSystem::SpawnPoliceMan(UnitType unitType, bool activatePoliceman)
{
    // Cashiers have no row in STAFF_KINDS and take no police post; SpawnCashier stands them at
    // their register.
    if (unitType == UnitType::AICashier)
        return _unitFactory->SpawnAIPoliceman(unitType);

    // Null both for a type without a row and for a kind whose posts are all taken. ApplySpeed
    // below relies on the row being there.
    PoliceSpawnPoint* post = FindKind(&StaffKind::Unit, unitType) ? FindFreeSpawnPoint(unitType) : nullptr;
    auto* unit = post ? static_cast<StaffUnit*>(_unitFactory->SpawnAIPoliceman(unitType)) : nullptr;
    if (!unit)
        return nullptr;

    // The post is told only once the unit exists, so a failed spawn leaves it open to the next
    // hire.
    post->SetPoliceman();
    Enlist(*unit, *post, activatePoliceman);
    // Goes to everyone of this kind, the newcomer included; the others just get the same value
    // again.
    ApplySpeed(unitType);
    if (unitType == UnitType::AIPolicemanSecurity)
        ApplyCapacity();
    return unit;
}

BaseUnitView* AIPoliceSystem::SpawnCashier(int placeId)
{
    auto* cashier = static_cast<AICashier*>(SpawnPoliceMan(UnitType::AICashier, true));
    if (cashier)
        cashier->SetCashPoint(_pointsFactory->GetCashierPointById(placeId));
    return cashier;
}

std::vector<PoliceSpawnPoint*> AIPoliceSystem::GetAllSpawnPolicePoint(UnitType unitType) const
{
    auto posts = _pointsFactory->GetPointsViewTypeOf<PoliceSpawnPoint>(PointType::SpawnPolicePoint);
    std::erase_if(posts, [unitType](const PoliceSpawnPoint* post) { return post->PoliceType() != unitType; });
    return posts;
}

PoliceSpawnPoint* AIPoliceSystem::FindFreeSpawnPoint(UnitType unitType) const
{
    const std::vector<PoliceSpawnPoint*> posts = GetAllSpawnPolicePoint(unitType);
    const auto free = std::ranges::find_if(posts, &PoliceSpawnPoint::IsFree);
    return free == posts.end() ? nullptr : *free;
}

bool AIPoliceSystem::Hire(GameParamType type, bool activatePoliceman)
{
    if (const StaffKind* kind = FindKind(&StaffKind::Count, type))
        return SpawnPoliceMan(kind->Unit, activatePoliceman) != nullptr;

    // One upgrade can staff several registers: CashierRoom1 spawns a cashier for ROOM_1 and
    // another for WING. A single arrival is enough to count as hired.
    bool hired = false;
    for (const auto& [upgrade, placeId] : CASHIER_POSTS)
    {
        if (upgrade == type && SpawnCashier(placeId))
            hired = true;
    }
    return hired;
}

void AIPoliceSystem::Enlist(StaffUnit& unit, const PoliceSpawnPoint& post, bool activatePoliceman)
{
    unit.SetSpawnPosition(post.SpawnPoint().Position());
    unit.SetPosition(post.SpawnPoint().Position());
    unit.SetRotation(FromYaw(180));

    // Security also takes its rotation from the post, in place of the half turn above. An
    // assistant matches none of these branches and is not connected here, since he plans his own
    // work on a timer.
    if (auto* security = dynamic_cast<AIPolicemanSecurity*>(&unit))
    {
        security->SetSpawnRotation(post.SpawnPoint().LocalRotation());
        security->SetRotation(post.SpawnPoint().LocalRotation());
        Connect(*security, _dispatcher, &StaffDispatcher::OnPolicemanFree, activatePoliceman);
    }
    else if (auto* clerk = dynamic_cast<AIPolicemanClerk*>(&unit))
    {
        Connect(*clerk, _dispatcher, &StaffDispatcher::OnClerkFree, activatePoliceman);
    }
    else if (auto* room4 = dynamic_cast<AIPolicemanRoom4*>(&unit))
    {
        Connect(*room4, _dispatcher, &StaffDispatcher::OnPolicemanRoom4Free, activatePoliceman);
    }
}

std::vector<StaffUnit*> AIPoliceSystem::StaffOf(UnitType unitType) const
{
    // The lists hold different classes, so they are copied into one of the common base, and
    // callers need no case for each kind.
    const auto all = [](const auto& list) { return std::vector<StaffUnit*>(list.begin(), list.end()); };
    switch (unitType)
    {
    case UnitType::AIPolicemanSecurity:
        return all(_unitFactory->GetAllSecurityPoliceman());
    case UnitType::AIPolicemanClerk:
        return all(_unitFactory->GetAllClerkPoliceman());
    case UnitType::AIPolicemanAssistant:
        return all(_unitFactory->GetAllAssistantPoliceman());
    case UnitType::AIPolicemanRoom4:
        return all(_unitFactory->GetAllRoom4Policeman());
    default:
        return {};
    }
}

void AIPoliceSystem::ApplySpeed(UnitType unitType)
{
    // The unit type must have a row in STAFF_KINDS, as the lookup is dereferenced unchecked. Both
    // callers pass a type that was found there.
    if (const UpgradableParam* speed = _upgrades.Find(FindKind(&StaffKind::Unit, unitType)->Speed))
    {
        for (StaffUnit* unit : StaffOf(unitType))
            unit->ApplySpeed(speed->ParamValueConfig.Value);
    }
}

void AIPoliceSystem::ApplyCapacity()
{
    // In the default rounding mode 2.5 becomes 2 and 3.5 becomes 4. The value is whole by then, so
    // the truncation changes only its type.
    if (const UpgradableParam* capacity = _upgrades.Find(GameParamType::SecurityCapacity))
    {
        // Halves go to the even neighbour.
        for (AIPolicemanSecurity* policeman : _unitFactory->GetAllSecurityPoliceman())
            policeman->ApplyCapacity(TruncateToInt(std::nearbyint(capacity->ParamValueConfig.Value)));
    }
}

} // namespace cellblock
