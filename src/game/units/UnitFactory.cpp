/*
 * Hires and dismisses pooled staff, ticks the units and answers questions about the prisoners.
 * Each kind of staff has its own list, which Hire and Dismiss keep in step with its pool. Most
 * prisoner queries filter `_units` through Select into one shared buffer, so their results are
 * short-lived.
 */
#include "game/units/UnitFactory.h"

#include "engine/base/Log.h"
#include "engine/scene/ComponentPool.h"
#include "game/core/LevelSystem.h"
#include "game/core/balance/BalanceConfig.h"
#include "game/stations/base/PointsFactory.h"
#include "game/stations/cells/BasePrisonCell.h"
#include "game/units/player/PlayerView.h"
#include "game/units/prisoners/AIUnit.h"
#include "game/units/staff/AICashier.h"
#include "game/units/staff/AIPolicemanAssistant.h"
#include "game/units/staff/AIPolicemanClerk.h"
#include "game/units/staff/AIPolicemanRoom4.h"
#include "game/units/staff/AIPolicemanSecurity.h"
#include "game/units/staff/AIPolicemanWarden.h"

#include <fmt/format.h>

#include <algorithm>

namespace cellblock
{

// The result is a reference to `_selected`, which the next call clears and refills. A caller that
// needs it for longer, or that may trigger another query, must copy it.
template <class Test>
const UnitFactory::Units& UnitFactory::Select(const Test& test)
{
    _selected.clear();
    std::ranges::copy_if(_units, std::back_inserter(_selected), test);
    return _selected;
}

template <class Staff>
Staff& UnitFactory::Hire(std::vector<Staff*>& list, const UnitConfig& config)
{
    Staff& unit = GetContainer().Resolve<ComponentPool<Staff>>().Spawn(config);
    list.push_back(&unit);
    return unit;
}

// The list stores pointers, so erasing compares addresses and still works after the unit has gone
// back to its pool. The pool is found by the static type, so the list and the unit must be of the
// same class.
template <class Staff>
void UnitFactory::Dismiss(std::vector<Staff*>& list, Staff& unit)
{
    unit.OnDestruct();
    GetContainer().Resolve<ComponentPool<Staff>>().Despawn(unit);
    std::erase(list, &unit);
}

void UnitFactory::Init()
{
    _levels->OnDestroyLevel.AddOnce(this, &UnitFactory::OnDestroyLevel);
}

void UnitFactory::Tick(float deltaTime)
{
    // Each list is copied before its units are ticked, because a tick may hire or dismiss units,
    // and changing a vector during a loop over it would invalidate the iterators.
    const auto tickEach = [&](const auto& list) {
        _ticking.assign(list.begin(), list.end());
        for (BaseUnitView* unit : _ticking)
            unit->Tick(deltaTime);
    };
    tickEach(_units);
    tickEach(_policemanSecurities);
    tickEach(_policemanClerks);
    tickEach(_policemanAssistants);
    tickEach(_cashiers);
    tickEach(_policemanWardens);
    tickEach(_policemanRoom4);
}

// Returns null in two cases: a type without a configuration, which is logged, and a configured
// type that is not one of the staff below, which is not.
BaseUnitView* UnitFactory::SpawnAIPoliceman(UnitType type)
{
    const auto config = std::ranges::find(_balance->Units, type, &UnitConfig::UnitType);
    if (config == _balance->Units.end())
    {
        GetLog().Error(fmt::format("Can`t find UnitConfig type of {0}", EnumName(type)));
        return nullptr;
    }

    switch (type)
    {
    case UnitType::AIPolicemanSecurity:
        return &Hire(_policemanSecurities, *config);
    case UnitType::AIPolicemanClerk:
        return &Hire(_policemanClerks, *config);
    case UnitType::AIPolicemanAssistant:
        return &Hire(_policemanAssistants, *config);
    case UnitType::AICashier:
        return &Hire(_cashiers, *config);
    case UnitType::AIPolicemanRoom4:
        return &Hire(_policemanRoom4, *config);
    case UnitType::AIPolicemanWarden: {
        AIPolicemanWarden& warden = Hire(_policemanWardens, *config);
        // Raised after hiring, so listeners get a warden that is already in the list.
        OnSpawnWarden.Raise(warden);
        return &warden;
    }
    default:
        return nullptr;
    }
}

void UnitFactory::RemovePoliceman(AIPolicemanSecurity& policeman)
{
    Dismiss(_policemanSecurities, policeman);
}

void UnitFactory::RemoveAssistant(AIPolicemanAssistant& assistant)
{
    Dismiss(_policemanAssistants, assistant);
}

void UnitFactory::RemoveCashier(AICashier& cashier)
{
    Dismiss(_cashiers, cashier);
}

void UnitFactory::RemovePolicemanRoom4(AIPolicemanRoom4& policeman)
{
    Dismiss(_policemanRoom4, policeman);
}

void UnitFactory::RemovePolicemanWarden(AIPolicemanWarden& warden)
{
    // Raised before the dismissal, while the warden is still listed and out of the pool.
    OnRemoveWarden.Raise(warden);
    Dismiss(_policemanWardens, warden);
}

void UnitFactory::OnDestroyLevel()
{
    // Dismiss erases the unit it is given, so the front is a new one each time and the loop ends
    // with an empty list. A range loop would break on that erasure.
    const auto dismissAll = [this](auto& list) {
        while (!list.empty())
            Dismiss(list, *list.front());
    };
    dismissAll(_policemanSecurities);
    dismissAll(_policemanAssistants);
    dismissAll(_cashiers);
    dismissAll(_policemanRoom4);
}

const UnitFactory::Units& UnitFactory::GetAllUnitsByOwner(const IUnitOwner& owner)
{
    return Select([&owner](const AIUnit* unit) { return unit->Owner() == &owner; });
}

const UnitFactory::Units& UnitFactory::GetAllUnitsFromPlayer()
{
    return Select(
        [this](const AIUnit* unit) { return unit->Owner() == _player.Get() && unit->State() == UnitState::Following; });
}

AIUnit* UnitFactory::GetLedVip()
{
    const Units& followers = GetAllUnitsFromPlayer();
    const auto vip = std::ranges::find_if(followers, &AIUnit::IsWasVip);
    return vip == followers.end() ? nullptr : *vip;
}

const UnitFactory::Units& UnitFactory::GetAllPrisonersCellType1()
{
    return Select([](const AIUnit* unit) { return unit->Skin == UnitSkinType::Prisoner1; });
}

UnitFactory::Units UnitFactory::GetAngryPrisoners() const
{
    // Works on its own copy, so this result survives later queries, unlike those of Select.
    Units angry = _units;
    std::erase_if(angry, [](const AIUnit* unit) { return unit->EmojiState() != EmotionState::Angry; });
    return angry;
}

AIUnit* UnitFactory::RemoveUnitFromOwner(BasePointView& point, UnitSkinType skin, const IUnitOwner& owner)
{
    AIUnit* chosen = nullptr;
    for (AIUnit* unit : _units)
    {
        const bool follows = unit->Skin == skin && unit->State() == UnitState::Following && unit->Owner() == &owner;
        // The first match is taken, and only a former VIP can replace a choice that is not one.
        // With a plain unit followed by two VIPs, the first VIP is chosen.
        if (follows && (!chosen || (unit->IsWasVip() && !chosen->IsWasVip())))
            chosen = unit;
    }

    // Convicted units go to the judge and all other skins to a cell. Without a match nothing moves
    // and null is returned.
    if (chosen && skin == UnitSkinType::Convicted)
        chosen->MoveToJudge(point);
    else if (chosen)
        chosen->MoveToCell(point);
    return chosen;
}

int UnitFactory::RemoveUnitsFromPlayer(BasePointView& cell, UnitSkinType skin, int count)
{
    // A copy, because moving a unit may run another query that refills the shared buffer during
    // the loop.
    const Units followers =
        Select([skin](const AIUnit* unit) { return unit->Skin == skin && unit->State() == UnitState::Following; });

    int tried = 0;
    // Stops at whichever runs out first: a count of 5 with 3 matching units moves 3 and returns 3.
    for (; tried < count && tried < std::ssize(followers); ++tried)
        followers[tried]->MoveToCell(cell);
    return tried;
}

int UnitFactory::RemoveAllUnitsFromPlayer(BasePointView& cell)
{
    const Units& followers = GetAllUnitsFromPlayer();
    if (followers.empty())
        return 0;

    // One call sends one unit, the first follower in the list, and the result says whether there
    // was one.
    followers.front()->MoveToCell(cell);
    return 1;
}

UnitSkinType UnitFactory::GetNextPrisonerType() const
{
    // Sums places over all cells of the type before dividing, so larger cells weigh more. Two
    // cells of 4 places with 1 and 3 free have 3 + 1 taken of 8, which gives 0.5. No places at all
    // counts as 0 and avoids a division by zero.
    const auto fillOf = [this](PointType type) {
        int taken = 0;
        int places = 0;
        for (const BasePrisonCell* cell : _points->GetPointsViewTypeOf<BasePrisonCell>(type))
        {
            const auto [free, all] = cell->GetFillProgress();
            taken += all - free;
            places += all;
        }
        return places > 0 ? static_cast<float>(taken) / static_cast<float>(places) : 0;
    };

    const float fill1 = fillOf(PointType::CellType1);
    const float fill2 = fillOf(PointType::CellType2);
    // Equal shares, such as 2 of 4 and 4 of 8, or no cells of either type, give no preference.
    if (fill1 == fill2)
        return UnitSkinType::None;
    return fill1 > fill2 ? UnitSkinType::Prisoner1 : UnitSkinType::Prisoner2;
}

} // namespace cellblock
