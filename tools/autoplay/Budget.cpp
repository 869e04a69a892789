/*
 * Works out what the scripted player can buy and what he wants most. Offers gathers the stations
 * that show a price and the upgrades that are for sale, and marks those that serve the open task.
 * Wishes and Shortfall both start from that list and take the cheapest marked offer as the goal.
 * Nothing is kept between calls, so each answer reflects the game at that moment.
 */
#include "autoplay/Budget.h"

#include "autoplay/Sight.h"
#include "engine/scene/SceneObject.h"
#include "game/core/GameFlags.h"
#include "game/core/GameSystem.h"
#include "game/progression/UpgradePlayerSystem.h"
#include "game/progression/tasks/GameTask.h"
#include "game/progression/tasks/TaskSystem.h"
#include "game/stations/base/PayingPoint.h"
#include "game/stations/base/PointsFactory.h"
#include "game/units/staff/AIPoliceSystem.h"

#include <algorithm>

namespace cellblock
{

namespace
{

/// While he saves up for a task, he buys only what costs at most this share of it.
constexpr float SMALL_CHANGE = 0.3f;

using enum GameParamType;

// Offers goes through this table, so an upgrade that is missing here is never bought.
constexpr std::pair<GameParamType, int> ROOM_OF_UPGRADE[] = {
    {CriminalCapacity, 0}, {ItemCapacity, 0},     {PlayerSpeed, 0},  {CollectRange, 0}, {SecurityCount, 1},
    {SecuritySpeed, 1},    {SecurityCapacity, 1}, {CashierRoom1, 1}, {Room1Income, 1},  {Room1Speed, 1},
    {CashierRoom2, 2},     {ClerkCount, 2},       {ClerkSpeed, 2},   {Room2Income, 2},  {CashierRoom3, 3},
    {AssistantCount, 3},   {AssistantSpeed, 3},   {Room3Income, 3},  {CashierRoom4, 4}, {PoliceRoom4Count, 4},
    {PoliceRoom4Speed, 4}, {Room4Income, 4},
};

bool AsksFor(const TaskConfig* task, const PayingPoint& station)
{
    if (!task || task->TaskType != GameEvents::BuyPoint || task->PointType != station.Type())
        return false;
    // Var1 narrows the task to one place: "2" means only the station with place id 2, while an
    // empty one accepts any station of the type.
    return task->Var1.empty() || task->Var1 == std::to_string(station.PlaceId());
}

} // namespace

const TaskConfig* Budget::OpenTask() const
{
    // Before the FirstTask flag is set, no task counts as open, whatever the task system holds.
    const GameTask* task = _flags->Has(GameFlag::FirstTask) ? _tasks->GetTaskForUI() : nullptr;
    return task && !task->IsCompleted() ? &task->Config() : nullptr;
}

float Budget::Money() const
{
    return _game->Soft().Value();
}

float Budget::Shortfall() const
{
    const std::vector<Offer> offers = Offers();
    const Offer* goal = CheapestForTask(offers);
    // Zero means either that he has enough or that nothing on offer serves the task. With a price
    // of 120 and 50 in hand it is 70.
    return goal ? std::max(goal->Price - Money(), 0.0f) : 0;
}

std::vector<Budget::Offer> Budget::Wishes() const
{
    // Between two tasks he waits to see the next.
    const bool isBetweenTasks = _flags->Has(GameFlag::FirstTask) && !OpenTask() && _tasks->GetTaskForUI();
    std::vector<Offer> offers = isBetweenTasks ? std::vector<Offer>() : Offers();

    const Offer* goal = CheapestForTask(offers);
    // The goal is returned alone, so that no smaller purchase eats into the money for it.
    if (goal && goal->Price <= Money())
        return {*goal};

    // A newcomer leaves the upgrades alone until he is told about them.
    const bool knowsUpgrades = _flags->Has(GameFlag::TutorialFinished);
    // Has to be worked out before erase_if, which moves the offers that goal points into. With a
    // goal of 100 and 50 in hand the limit is 30; with 20 in hand it is 20.
    const float limit = goal ? std::min(goal->Price * SMALL_CHANGE, Money()) : Money();
    std::erase_if(offers,
                  [&](const Offer& offer) { return offer.Price > limit || (!offer.Station && !knowsUpgrades); });
    // Cheapest first; Chores relies on this order when it takes the first match for a desk.
    std::ranges::stable_sort(offers, {}, &Offer::Price);
    return offers;
}

std::vector<Budget::Offer> Budget::Offers() const
{
    const TaskConfig* task = OpenTask();
    std::vector<Offer> offers;
    for (BasePointView* point : _points->GetPoints())
    {
        // Points that are bought already or take no payment are passed over.
        auto* station = point->IsBought() ? nullptr : dynamic_cast<PayingPoint*>(point);
        if (const auto price = station ? PriceOnShow(*station) : std::nullopt)
            offers.push_back({.Station = station, .Price = *price, .IsForTask = AsksFor(task, *station)});
    }

    // What the task asks for may have to be revealed by another station first.
    if (task && task->TaskType == GameEvents::BuyPoint && !CheapestForTask(offers))
    {
        // The list holds only stations at this point. The upgrades have to be added after this
        // loop, or they would be marked as well.
        for (Offer& offer : offers)
            offer.IsForTask = true;
    }

    for (const auto& [upgrade, room] : ROOM_OF_UPGRADE)
    {
        const bool isForTask = task && task->TaskType == GameEvents::BuyUpgrade && task->ParamType == upgrade;
        if (const auto price = PriceOf(upgrade))
            offers.push_back({.Upgrade = upgrade, .Room = room, .Price = *price, .IsForTask = isForTask});
    }
    return offers;
}

// An upgrade belongs to the police or to the player's skills; the police are asked first. Nothing
// means that neither can sell it now.
std::optional<float> Budget::PriceOf(GameParamType upgrade) const
{
    if (_police->CanUpgrade(upgrade))
        return _police->GetPrice(upgrade);
    if (_skills->CanUpgrade(upgrade))
        return _skills->GetPrice(upgrade);
    return std::nullopt;
}

std::optional<float> Budget::PriceOnShow(const PayingPoint& station) const
{
    // The price for the station's present level; a station without an entry for that level is not
    // for sale.
    const auto price = std::ranges::find(station.Prices, station.Level(), &BasePointView::PointPrice::Level);
    if (station.IsBought() || !station.IsUnlocked() || price == station.Prices.end())
        return std::nullopt;
    // Part of the price may be paid already: 40 of 100 leaves 60.
    return _sight.Shows(station.PayZone()) ? std::optional(price->Target - price->Current) : std::nullopt;
}

// The result points into the given list and holds only as long as that list is unchanged. Of equal
// prices the earlier offer wins, and without a marked offer it is null.
const Budget::Offer* Budget::CheapestForTask(const std::vector<Offer>& offers)
{
    const Offer* cheapest = nullptr;
    for (const Offer& offer : offers)
    {
        if (offer.IsForTask && (!cheapest || offer.Price < cheapest->Price))
            cheapest = &offer;
    }
    return cheapest;
}

} // namespace cellblock
