/*
 * Brings prisoners, visitors, convicts and police into the level and takes them out again. A spawn
 * first settles whether there is room and a balance row, and only then draws a unit from the pool,
 * so a refusal leaves no unit behind. The units spawned here pass through Spawn, which lists them
 * in _units and subscribes to their events. Those of a zone also raise its count, which their own
 * OnLeaving event lowers again. Queue limits and pacing count by skin in _units, so a unit must
 * stay listed for as long as it is in play.
 */
#include "game/units/UnitFactory.h"

#include "engine/scene/ComponentPool.h"
#include "game/core/GameFlags.h"
#include "game/core/GameParamFactory.h"
#include "game/core/GameSystem.h"
#include "game/core/Random.h"
#include "game/core/SceneData.h"
#include "game/core/balance/BalanceConfig.h"
#include "game/progression/GameCamera.h"
#include "game/stations/arrivals/PrisonerSeatsPoint.h"
#include "game/stations/base/PointsFactory.h"
#include "game/stations/cells/BasePrisonCell.h"
#include "game/stations/cells/PrisonerSeatView.h"
#include "game/stations/court/ConvictedPoint.h"
#include "game/stations/court/ConvictedSeatView.h"
#include "game/stations/registers/CashRegisterPoint.h"
#include "game/stations/visitors/VisitorPoint.h"
#include "game/stations/visitors/VisitorSeatView.h"
#include "game/ui_framework/CustomTutorialTarget.h"
#include "game/units/base/RegisterPlaces.h"
#include "game/units/prisoners/AIUnit.h"

#include <algorithm>

namespace cellblock
{

namespace
{

// A draw of 0.39 gives a Prisoner1, a draw of 0.4 or more a Prisoner2.
constexpr float ZONE_2_PRISONER_1_SHARE = 0.4f;
constexpr float ENTRY_LOOK_TIME = 1.5f;

// The predicate has just seen a free seat in the station it accepts, so callers dereference
// GetFreePoint() without a second check. That holds only while no seat is taken between the two
// calls.
template <class Station>
Station* FindWithFreeSeat(const PointsFactory& points, PointType type)
{
    return points.FindPoint<Station>(type, [](const Station& station) { return station.GetFreePoint() != nullptr; });
}

// For seats the factory picks itself. The zone spawns get their seat from the caller and do not
// call SetFree on it.
void GiveSeat(AIUnit& unit, SeatView& seat)
{
    seat.SetFree(false);
    unit.SetSeat(seat);
}

} // namespace

AIUnit* UnitFactory::SpawnPrisonerZone1(const SceneObject& from, PrisonerSeatView& seat)
{
    // With a capacity of 8, a prisoner still comes in at a count of 7 and is refused at 8.
    const float capacity = _params->GetParamValue<GameSystem>(GameParamType::StayPointCount);
    if (!_flags->Has(GameFlag::ContinueGame) || static_cast<float>(ZoneCount(1)) >= capacity)
        return nullptr;

    // CountOf runs over the whole level, so prisoners of zone 2 weigh in the choice too, while the
    // capacity is that of zone 1. None means that nobody comes this time.
    const UnitSkinType skin =
        _pacing.Next(*_flags, {CountOf(UnitSkinType::Prisoner1), CountOf(UnitSkinType::Prisoner2), capacity});
    const UnitConfig* config = skin == UnitSkinType::None ? nullptr : FirstConfig(skin);
    if (!config)
        return nullptr;
    if (_flags->Has(GameFlag::SpawnPrisoner1))
        _gameCamera->StopCheckTutorial();

    AIUnit& unit = SpawnInZone(1, *config, from, seat.Pos().Position());
    unit.SetSeat(seat);
    if (skin != UnitSkinType::Prisoner2)
        ShowEntryOnce();
    return &unit;
}

AIUnit* UnitFactory::SpawnPrisonerZone2(const SceneObject& from, PrisonerSeatView& seat)
{
    // The ContinueGame flag and the pacing have no say in this zone; only the draw, the balance
    // row and the zone's own capacity do.
    const bool isPrisoner1 = _random->Value() < ZONE_2_PRISONER_1_SHARE;
    const UnitConfig* config = FirstConfig(isPrisoner1 ? UnitSkinType::Prisoner1 : UnitSkinType::Prisoner2);
    const float capacity = _params->GetParamValue<GameSystem>(GameParamType::StayPointCountExpand);
    if (!config || static_cast<float>(ZoneCount(2)) >= capacity)
        return nullptr;

    AIUnit& unit = SpawnInZone(2, *config, from, seat.Pos().Position());
    unit.SetSeat(seat);
    return &unit;
}

AIUnit* UnitFactory::SpawnVIPPrisoner(const SceneObject& at)
{
    if (!_flags->Has(GameFlag::ContinueGame))
        return nullptr;

    // The target is the spot where he appears, so he has no way to walk. He gets no seat and
    // counts in neither zone.
    const UnitConfig* config =
        FirstConfig(_random->RandomValue(std::array{UnitSkinType::Prisoner_Brute, UnitSkinType::Prisoner_Jester}));
    return config ? &Spawn(*config, at, at.Position()) : nullptr;
}

AIUnit* UnitFactory::SpawnPrisonerForTutorial(const SceneObject& from)
{
    const UnitConfig* config = RandomConfig(UnitSkinType::PrisonerTutorial);
    auto* seats = FindWithFreeSeat<PrisonerSeatsPoint>(*_points, PointType::PrisonerPoint);
    if (!config || !seats)
        return nullptr;

    SeatView& seat = *seats->GetFreePoint();
    // Plain Spawn keeps this prisoner out of the zone counts, so he uses up none of their
    // capacity.
    AIUnit& unit = Spawn(*config, from, seat.Pos().Position());
    GiveSeat(unit, seat);
    unit.SetOwner(*seats, true);
    return &unit;
}

void UnitFactory::SetSeatPointForTutorial(AIUnit& unit)
{
    // Freed before the search, so that a unit whose own seat is the last one left can be given it
    // again.
    if (SeatView* held = unit.CurrentSeat())
        held->SetFree(true);
    auto* seats = FindWithFreeSeat<PrisonerSeatsPoint>(*_points, PointType::PrisonerPoint);
    if (!seats)
        return;

    SeatView& seat = *seats->GetFreePoint();
    // GoTo makes the seat the target, and SetPosition then puts the unit there at once instead of
    // letting it walk.
    unit.GoTo(unit.Object().Position(), seat.Pos().Position(), unit.Object().Rotation(), false);
    unit.SetPosition(seat.Pos().Position());
    GiveSeat(unit, seat);
    unit.SetOwner(*seats, true);
}

AIUnit* UnitFactory::SpawnCellTutorialPrisoner(const SceneObject& from, BasePrisonCell& cell)
{
    const UnitConfig* config = FirstConfig(UnitSkinType::Prisoner1);
    // No capacity is checked here, but the prisoner does count in zone 1 and so delays the next
    // regular arrival there once it is full.
    return config ? &SpawnInZone(1, *config, from, cell.AggressivePoint().Position()) : nullptr;
}

void UnitFactory::SpawnVisitor(const SceneObject& from)
{
    if (!_flags->Has(GameFlag::Room4Unlocked) || !HasQueueRoom(UnitSkinType::Visitor, RegisterPlaces::VISITORS))
        return;

    auto* counter = FindWithFreeSeat<VisitorPoint>(*_points, PointType::VisitorPoint);
    // Without a counter no row is drawn, so the one null check below covers both a missing seat
    // and a missing row.
    const UnitConfig* config = counter ? RandomConfig(UnitSkinType::Visitor) : nullptr;
    if (!config)
        return;

    SeatView& seat = *counter->GetFreePoint();
    AIUnit& unit = Spawn(*config, from, seat.Pos().Position());
    GiveSeat(unit, seat);
    counter->SetCurrentUnit(&unit);
}

void UnitFactory::SpawnConvicted(const SceneObject& from)
{
    if (!_flags->Has(GameFlag::ConvictedUnlocked) || !HasQueueRoom(UnitSkinType::Convicted, RegisterPlaces::COURT))
        return;

    // As with visitors, the seat is found before a row is drawn, and is marked as taken only once
    // the unit exists.
    auto* room = FindWithFreeSeat<ConvictedPoint>(*_points, PointType::ConvictedPoint);
    const UnitConfig* config = room ? RandomConfig(UnitSkinType::Convicted) : nullptr;
    if (!config)
        return;

    SeatView& seat = *room->GetFreePoint();
    AIUnit& unit = Spawn(*config, from, seat.Pos().Position());
    GiveSeat(unit, seat);
    unit.SetOwner(*room, true);
}

void UnitFactory::SpawnPolice(const SceneObject& from)
{
    // Police head for a prisoner who is already seated, so this looks for a busy seat, not a free
    // one. The policeman gets neither seat nor owner here.
    const auto* seats = _points->FindPoint<PrisonerSeatsPoint>(
        PointType::PrisonerPoint, [](const PrisonerSeatsPoint& group) { return group.GetBusyPoint() != nullptr; });
    if (const UnitConfig* config = seats ? RandomConfig(UnitSkinType::PoliceMan) : nullptr)
        Spawn(*config, from, seats->GetBusyPoint()->Object().Position());
}

void UnitFactory::OnLeaving(AIUnit& unit)
{
    // A unit no longer listed has already gone back, so a second call does nothing and the pool
    // does not get it twice.
    if (std::erase(_units, &unit) == 0)
        return;

    unit.Release();
    _unitsPool->Despawn(unit);
}

void UnitFactory::ChangePrisonersCountFromZone(int zone, int value)
{
    // Never falls below zero: a count of 1 changed by -3 gives 0. ZoneCount treats any zone other
    // than 2 as zone 1.
    ZoneCount(zone) = std::max(ZoneCount(zone) + value, 0);
}

// Points into the balance's own list, so the result is good only while that list is left
// unchanged.
const UnitConfig* UnitFactory::FirstConfig(UnitSkinType skin) const
{
    const auto row = std::ranges::find(_balance->Units, skin, &UnitConfig::Skin);
    return row == _balance->Units.end() ? nullptr : &*row;
}

// Several rows may share a skin. This draws among them, where FirstConfig takes the topmost.
const UnitConfig* UnitFactory::RandomConfig(UnitSkinType skin) const
{
    std::vector<const UnitConfig*> rows;
    for (const UnitConfig& row : _balance->Units)
    {
        if (row.Skin == skin)
            rows.push_back(&row);
    }
    return _random->RandomValue(rows);
}

// The unit is listed and both handlers are in place before the caller sets a seat or an owner, so
// the first change of owner can already be passed on.
AIUnit& UnitFactory::Spawn(const UnitConfig& config, const SceneObject& from, Vec3 target)
{
    AIUnit& unit = _unitsPool->Spawn(config, from.Position(), target, from.Rotation());
    unit.OnLeaving.Add(this, &UnitFactory::OnLeaving);
    unit.OnChangeOwner.Add(this, &UnitFactory::InvokeUnitChangeOwner);
    _units.push_back(&unit);
    return unit;
}

AIUnit& UnitFactory::SpawnInZone(int zone, const UnitConfig& config, const SceneObject& from, Vec3 target)
{
    AIUnit& unit = Spawn(config, from, target);
    ChangePrisonersCountFromZone(zone, 1);
    // The handler remembers the zone, because the event hands over only the unit. Without it the
    // zone would stay full after its prisoners had gone.
    unit.OnLeaving.Add(this, [this, zone](AIUnit&) { ChangePrisonersCountFromZone(zone, -1); });
    unit.OnDecreaseCounter.Add(this, &UnitFactory::DecreasePrisonerCounter);
    return unit;
}

bool UnitFactory::HasQueueRoom(UnitSkinType skin, int registerPlaceId) const
{
    const CashRegisterPoint* cashRegister = _points->GetCashierPointById(registerPlaceId);
    // A place without a register sets no limit. With 5 stay points, a unit may come at a count of
    // 4 but not at 5. Every unit of the skin in the level counts, whether it queues or not.
    return !cashRegister || CountOf(skin) < std::ssize(cashRegister->PrisonerStayPoints());
}

int UnitFactory::CountOf(UnitSkinType skin) const
{
    return static_cast<int>(std::ranges::count(_units, skin, &AIUnit::Skin));
}

void UnitFactory::ShowEntryOnce()
{
    if (_flags->Has(GameFlag::TutorialFinished) || _flags->Has(GameFlag::ShowEntry))
        return;

    // Set before the target is looked up, so a level without an entry target uses up its one
    // showing as well.
    _flags->Set(GameFlag::ShowEntry);
    if (const auto* entry = CustomTutorialTarget::Find(_sceneData->Object(), TutorialTarget::Entry))
        _gameCamera->TutorialMoveTo(entry->Object(), ENTRY_LOOK_TIME);
}

} // namespace cellblock
