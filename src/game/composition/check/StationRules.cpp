/*
 * Holds the rules that a level's stations must meet together with the balance, from identities and
 * prices to queues, cells and staff. CheckStations runs the checks one after another over the same
 * const level; they hand nothing to each other, and each failed condition goes to Expect with the
 * component to blame and a message. Rows and prices are looked up per station through the level,
 * and places and seats are counted in the scene hierarchy, so most rules compare a number in the
 * balance with a count in the scene. A PointId above 0 is what marks a station as being for sale.
 */
#include "game/composition/check/CheckedLevel.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Shape.h"
#include "game/composition/check/BalanceRules.h"
#include "game/core/LevelView.h"
#include "game/core/balance/BalanceConfig.h"
#include "game/stations/areas/NewAreaPoint.h"
#include "game/stations/arrivals/PoliceSpawnPoint.h"
#include "game/stations/arrivals/PrisonerSeatsPoint.h"
#include "game/stations/cells/CellType1.h"
#include "game/stations/cells/CellType2.h"
#include "game/stations/cells/PrisonerSeatView.h"
#include "game/stations/court/ConvictedPoint.h"
#include "game/stations/court/JudgePoint.h"
#include "game/stations/garage/PoliceCarPoint.h"
#include "game/stations/garage/PoliceCarView.h"
#include "game/stations/garage/SWATPoint.h"
#include "game/stations/items/PointStorageView.h"
#include "game/stations/production/BaseGeneratorView.h"
#include "game/stations/registers/AIUnitStayPoint.h"
#include "game/stations/registers/CashRegisterPoint.h"
#include "game/stations/rewards/RewardPoint.h"
#include "game/stations/visitors/VisitorPoint.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

namespace cellblock
{

namespace
{

// Compared exactly, which is sound for a whole number such as 8. The message in CheckLaterRooms
// spells the number out, so both must change together.
constexpr float CAR_MOVE_DURATION = 8;
// The PlaceId of the desk whose queue must have room for the police car points of the whole level.
constexpr int GARAGE_REGISTER = 1;

// Inactive children count too, so a seat or queue place that is hidden at the start is still
// included.
template <class T>
int CountUnder(const Component& station)
{
    return static_cast<int>(station.Object().GetComponentsInChildren<T>(Search::WithInactive).size());
}

// Reads the capacity at the station's start level only. A station without a row counts as 1, so a
// cell without one passes with exactly one seat, and a judge without one passes.
float CapacityOf(const CheckedLevel& level, const BasePointView& station)
{
    const BasePointConfig* config = level.RowOf(station);
    return config ? config->GetParam(station.StartLevel(), GameParamType::Capacity).BaseValue : 1;
}

// Both lists must hold exactly one entry: a second level row or a second currency fails, as does a
// missing config. With a start level of 1, a single row for level 1 asking 50 Soft passes; the
// same row for level 2, or a price of 0.5, does not.
bool HasOneSoftPrice(const BasePointConfig* config, int startLevel)
{
    if (!config || config->Prices.size() != 1)
        return false;
    const auto& [level, prices] = config->Prices.front();
    return level == startLevel && prices.size() == 1 && prices[0].ParamType == GameParamType::Soft &&
           prices[0].BaseValue >= 1;
}

void CheckRegistry(const CheckedLevel& level)
{
    // The key is the type and the ID together, so stations of different types may share an ID.
    // With a duplicate, the one found later is blamed.
    std::set<std::pair<PointType, int>> identities;
    bool isAfterArea = false;
    for (const BasePointView* station : level.All<BasePointView>())
    {
        level.Expect(level.StartsActive(station->Object()), *station,
                     "a station must start active, or it is never registered");
        const bool isArea = dynamic_cast<const NewAreaPoint*>(station) != nullptr;
        level.Expect(isArea || !isAfterArea, *station, "the areas must come after all other stations");
        level.Expect(identities.emplace(station->Type(), station->ID()).second, *station,
                     "another station of this type has the same _globalId");
        // Remembers only the previous station, which is enough: if any other station comes after
        // an area, somewhere one comes directly after an area.
        isAfterArea = isArea;
    }
}

void CheckSales(const CheckedLevel& level)
{
    if (const auto* first = level.Root().GetComponentInChildren<PrisonerSeatsPoint>())
        level.Expect(first->PointId <= 0, *first,
                     "the first waiting seats are used from the start, and cannot be for sale");

    for (const BasePointView* station : level.All<BasePointView>())
    {
        const BasePointConfig* config = level.PricesOf(*station);
        // Every station is asked here, for sale or not. One without prices gets an empty list and
        // passes; a price of 0 passes too, and is refused only below for stations on sale.
        for (const CurrencyConfig& row : config ? config->Prices : std::vector<CurrencyConfig>{})
        {
            level.Expect(std::ranges::all_of(row.Prices, [](const ParamConfig& price) { return price.BaseValue >= 0; }),
                         *station, "a price must not be below 0, or buying pays the player");
        }
    }
    for (const PayingPoint* station : level.All<PayingPoint>())
    {
        if (station->PointId > 0)
            level.Expect(HasOneSoftPrice(level.PricesOf(*station), station->StartLevel()), *station,
                         "a station for sale needs exactly one price: Soft, at its start level");
    }
    for (const NewAreaPoint* area : level.All<NewAreaPoint>())
    {
        level.Expect(area->PointId > 0, *area, "an area needs a PointId above 0");
        if (!area->Room())
            continue;
        // Stations still hidden in the unbought room are included. One that is for sale and
        // already reports its expansion as bought is taken to have no _roomExpandPoint to wait
        // for.
        for (const PayingPoint* station : area->Room()->GetComponentsInChildren<PayingPoint>(Search::WithInactive))
            level.Expect(station->PointId <= 0 || !station->ExpandIsBought(), *station,
                         "a station for sale inside an area needs a _roomExpandPoint");
    }
}

// A missing row fails the same way as a row whose Levels lack level 1, whatever level the station
// starts at.
template <class Station>
void CheckFirstLevelRow(const CheckedLevel& level)
{
    for (const Station* station : level.All<Station>())
    {
        const BasePointConfig* config = level.RowOf(*station);
        level.Expect(config && std::ranges::count(config->Levels, 1, &PointLevelConfig::Level) > 0, *station,
                     "the balance has no row for level 1 of this type");
    }
}

// The upper limit on waiting prisoners: the base places, the expansion's, and those added by each
// cell not enabled from the start. With 6 base places, 4 from the expansion and two such cells
// adding 2 each, it is 14.
int MostPrisoners(const CheckedLevel& level)
{
    int count = level.Balance.StayPointCount + level.Balance.StayPointCountExpand;
    for (const BasePrisonCell* cell : level.All<BasePrisonCell>())
        count += cell->IsEnableOnStart ? 0 : cell->WaitingPlacesAdded();
    return count;
}

void CheckQueues(const CheckedLevel& level)
{
    // A set, as several cells may send their prisoners to one register. Desks are ticked off it
    // below, so what remains names no desk.
    std::set<int> prisonerRegisters;
    for (const BasePrisonCell* cell : level.All<BasePrisonCell>())
        prisonerRegisters.insert(cell->CashierPointId());

    for (const CashRegisterPoint* desk : level.All<CashRegisterPoint>())
    {
        // Only the first place found under the desk is tested, so the order of the places in the
        // hierarchy matters. A desk with no place at all fails here too.
        const auto* head = desk->Object().GetComponentInChildren<AIUnitStayPoint>();
        level.Expect(head && head->PlaceId() == AIUnitStayPoint::SERVING_PLACE, *desk,
                     "the first queue place must have the _pointId 1");

        int needed = desk->PlaceId() == GARAGE_REGISTER ? CountUnder<PoliceCarPoint>(level.View) : 0;
        // Erasing both asks whether a cell names this desk and ticks it off. The prisoners' number
        // replaces the garage's rather than adding to it, and is not shared out: each register
        // that cells name must hold all of them.
        if (prisonerRegisters.erase(desk->PlaceId()) > 0)
            needed = MostPrisoners(level);
        level.Expect(CountUnder<AIUnitStayPoint>(*desk) >= needed, *desk,
                     fmt::format("{} can queue here at once, and each needs a place", needed));
    }
    level.Expect(prisonerRegisters.empty(), level.View, "a cell's _cashierPointId names no register");
}

void CheckCells(const CheckedLevel& level)
{
    for (const CellType1* cell : level.All<CellType1>())
    {
        // The skin list must equal this one exactly, so a further accepted skin fails. A holding
        // cell below may accept others besides Prisoner2.
        level.Expect(CountUnder<PrisonerSeatView>(*cell) == 1 &&
                         cell->UnitSkins() == std::vector{UnitSkinType::Prisoner1},
                     *cell, "a single cell has one seat, and accepts Prisoner1 only");
    }
    for (const CellType2* cell : level.All<CellType2>())
        level.Expect(cell->Accepts(UnitSkinType::Prisoner2), *cell, "a holding cell must accept Prisoner2");
    // Together with the rule above, this fixes a single cell's Capacity at 1. The comparison is
    // exact, so a fractional Capacity matches no number of seats.
    for (const BasePrisonCell* cell : level.All<BasePrisonCell>())
        level.Expect(CapacityOf(level, *cell) == static_cast<float>(CountUnder<PrisonerSeatView>(*cell)), *cell,
                     "a cell's Capacity must equal its seats");
    for (const PrisonerSeatsPoint* seats : level.All<PrisonerSeatsPoint>())
        level.Expect(!seats->IsFirstPoint, *seats, "no seats may be IsFirstPoint");
}

void CheckCounter(const CheckedLevel& level, const VisitorPoint& counter)
{
    level.Expect(CountUnder<SeatView>(counter) == 1, counter, "a counter needs exactly one seat");

    // Searches inactive children as the count above does, so that both see the same seat.
    const Vec3 seat = counter.Object().GetComponentInChildren<SeatView>(Search::WithInactive)->Pos().Position();
    const auto* zone = counter.PayZone().GetComponentInChildren<Collider>(Search::WithInactive);
    // The distance is negative inside the zone and 0 on its edge, which still passes. It is
    // measured on the floor plan, so the seat's height plays no part.
    level.Expect(zone && zone->WorldShape().ClearanceOf(ToPlan(seat)).Distance <= 0, counter,
                 "the seat must be inside the counter's zone, as a visitor orders on entering it");
}

void CheckLaterRooms(const CheckedLevel& level)
{
    for (const JudgePoint* judge : level.All<JudgePoint>())
    {
        level.Expect(CapacityOf(level, *judge) == 1, *judge, "a judge's Capacity must be 1");
        level.Expect(judge->ItemStorage().ParamType() == GameParamType::Res3, *judge,
                     "a judge's item storage must start as Res3");
    }
    for (const ConvictedPoint* room : level.All<ConvictedPoint>())
        level.Expect(room->IsEnableOnStart && room->IsJudgeSeat(), *room,
                     "the convicted room must be IsEnableOnStart and _isJudgeSeat");
    for (const NewAreaPoint* area : level.All<NewAreaPoint>())
    {
        if (area->GetAreaPointType() == AreaPointType::JudicialRoom)
            level.Expect(!area->Seats().empty(), *area, "the court's area must list the convicts' _seats");
    }
    for (const VisitorPoint* counter : level.All<VisitorPoint>())
        CheckCounter(level, *counter);
    for (const PoliceCarView* car : level.All<PoliceCarView>())
        level.Expect(car->MoveDuration() == CAR_MOVE_DURATION, *car, "a car's _moveDuration must be 8");
}

// Only the first station found is tested, and a level with none of the kind passes.
template <class Station>
void CheckFirstIsOpen(const CheckedLevel& level)
{
    if (const auto* first = level.Root().GetComponentInChildren<Station>())
        level.Expect(first->IsEnableOnStart, *first, "the first station of this kind must be IsEnableOnStart");
}

void CheckStaffPosts(const CheckedLevel& level)
{
    constexpr std::pair<GameParamType, UnitType> HIRES[] = {
        {GameParamType::SecurityCount, UnitType::AIPolicemanSecurity},
        {GameParamType::ClerkCount, UnitType::AIPolicemanClerk},
        {GameParamType::AssistantCount, UnitType::AIPolicemanAssistant},
        {GameParamType::PoliceRoom4Count, UnitType::AIPolicemanRoom4},
    };

    for (const auto& [upgrade, staff] : HIRES)
    {
        const auto posts = std::ranges::count(level.All<PoliceSpawnPoint>(), staff, &PoliceSpawnPoint::PoliceType);
        // Each level's value is compared on its own, not summed with the earlier ones, so the
        // largest decides. With 2 spawn points, levels offering 1, 2 and 3 hires fail at the
        // third.
        for (const ParamValueConfig& hires : UpgradeLevels(level.Balance, upgrade))
            level.Expect(hires.Value <= static_cast<float>(posts), level.View,
                         fmt::format("{} offers {} hires, but there are {} spawn points for them", EnumName(upgrade),
                                     hires.Value, posts));
    }
}

} // namespace

void CheckStations(const CheckedLevel& level)
{
    CheckRegistry(level);
    CheckSales(level);
    CheckFirstLevelRow<CashRegisterPoint>(level);
    CheckFirstLevelRow<BaseGeneratorView>(level);
    CheckFirstLevelRow<RewardPoint>(level);
    CheckQueues(level);
    CheckCells(level);
    CheckLaterRooms(level);
    CheckFirstIsOpen<CellType2>(level);
    CheckFirstIsOpen<PoliceCarPoint>(level);
    CheckFirstIsOpen<SWATPoint>(level);
    CheckFirstIsOpen<JudgePoint>(level);
    CheckFirstIsOpen<VisitorPoint>(level);
    CheckStaffPosts(level);
}

} // namespace cellblock
