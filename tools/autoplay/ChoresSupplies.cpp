/*
 * Turns what the stations ask for into errands of bringing, fetching and emptying the hands, and
 * finds the zones to keep clear of on the way. The open orders are gathered first as needs, each
 * holding a finished delivery errand with the resource type and count it calls for. What he
 * carries then decides whether that delivery is listed, a trip for more is listed, or both. The
 * errands go into the shared list, and their end conditions ask the stations and his hands again
 * whenever they are called, so the stations must outlive them.
 */
#include "autoplay/Chores.h"

#include "game/stations/arrivals/VIPPrisonerSpawnPoint.h"
#include "game/stations/base/InteractiveView.h"
#include "game/stations/court/JudgePoint.h"
#include "game/stations/garage/PoliceCarPoint.h"
#include "game/stations/garage/SWATPoint.h"
#include "game/stations/items/CollectableItemsFactory.h"
#include "game/stations/items/PointStorageView.h"
#include "game/stations/production/BaseGeneratorView.h"
#include "game/stations/production/TrashPointView.h"
#include "game/stations/rewards/RewardCase.h"
#include "game/stations/rewards/RewardFactory.h"
#include "game/stations/rewards/RewardPoint.h"
#include "game/stations/visitors/VisitorPoint.h"
#include "game/units/UnitFactory.h"
#include "game/units/player/PlayerView.h"
#include "game/units/prisoners/AIUnit.h"

#include <algorithm>

namespace cellblock
{

namespace
{

/// What is in his hands already comes before what is still to be fetched.
constexpr float IN_HAND_URGENCY = 6;

/// Work that staff would do as well.
constexpr float STAFFED_DISCOUNT = 5;

// One member of staff lowers the urgency as much as ten do: a judge's 12 becomes 7 as soon as the
// list is not empty.
template <class Staff>
float Unless(const std::vector<Staff*>& staff, float urgency)
{
    return staff.empty() ? urgency : urgency - STAFFED_DISCOUNT;
}

} // namespace

// A need can yield two errands. With 2 carried of 3 wanted, both the delivery and the fetching are
// listed; with 3 carried, only the delivery; with none, only the fetching.
void Chores::ListSupplies()
{
    const std::vector<Need> needs = Needs();
    // Full hands are emptied into a bin only when nothing in them is wanted anywhere: what is wanted is brought first.
    const bool holdsWanted = std::ranges::any_of(needs, [this](const Need& need) { return Carried(need.Type) > 0; });
    for (const Need& need : needs)
    {
        const int carried = Carried(need.Type);
        if (carried > 0)
        {
            // This reference holds only until the next errand is added, which may move the list's
            // storage, so the delivery is completed before ListFetch runs.
            Errand& delivery = _errands.emplace_back(need.Delivery);
            // A judge's delivery with staff about comes to 12 - 5 + 6 = 13, ahead of an unstaffed
            // judge's fetching at 12.
            delivery.Urgency += IN_HAND_URGENCY;
            // Empty hands end the delivery even if the order is still short, as there is nothing
            // left to hand over. The need is copied because the list it comes from is gone once
            // this method returns.
            delivery.IsOver = [this, need] { return need.Delivery.IsOver() || Carried(need.Type) == 0; };
        }
        if (carried < need.Count)
            ListFetch(need, holdsWanted);
    }
}

std::vector<Chores::Need> Chores::Needs() const
{
    std::vector<Need> needs;
    // Makes one need for each line of an order, so an order for two types gives two deliveries to
    // the same zone. A station in any state but Available adds none.
    const auto addOrder = [&needs](const DeliveryPoint& point, std::string_view name, float urgency, GameEvents task) {
        for (const RequireItem& item :
             point.State() == PointState::Available ? point.Order() : std::vector<RequireItem>())
        {
            // The item is copied because its list lasts only as long as the loop. The errand ends
            // when no line of that type is left in the order, or when the station leaves the
            // Available state.
            const auto isFilled = [&point, item] {
                return point.State() != PointState::Available ||
                       std::ranges::count(point.Order(), item.Type, &RequireItem::Type) == 0;
            };
            // Standing in the zone is enough here, so he need not step out first; he waits 3
            // seconds before giving up, and there is no rest before the errand may be taken up
            // again.
            needs.push_back({{name, &point.Object(), &point.PayZone(), urgency, task, false, 3, 0, isFilled},
                             item.Type,
                             item.Count});
        }
    };
    for (const PoliceCarPoint* car : Working<PoliceCarPoint>(PointType::PoliceCarPoint))
        addOrder(*car, "supply a car", Unless(_units->GetAllClerkPoliceman(), 9), GameEvents::SendPoliceCar);
    for (const SWATPoint* bay : Working<SWATPoint>(PointType::SWAT))
        addOrder(*bay, "equip the SWAT team", 8, GameEvents::SendSWATCar);

    for (const JudgePoint* judge : Working<JudgePoint>(PointType::JudgePoint))
    {
        if (!judge->CanSpendResource())
            continue;

        // A count of 1 means that a single item in hand is enough to set out: no fetching is
        // listed beside the delivery.
        needs.push_back({{.Name = "supply a judge",
                          .Subject = &judge->Object(),
                          .Zone = &judge->ItemZone().Object(),
                          .Urgency = Unless(_units->GetAllAssistantPoliceman(), 12),
                          .Advances = GameEvents::ConvictCriminal,
                          .NeedsEntering = true,
                          .IsOver = [judge] { return !judge->CanSpendResource(); }},
                         judge->ItemStorage().ParamType(),
                         1});
    }

    for (const VisitorPoint* counter : Working<VisitorPoint>(PointType::VisitorPoint))
    {
        // The order is checked first, so the unit is looked at only where there is one. A visitor
        // who is not yet in the seated state is passed over.
        if (!counter->HasOrder() || counter->CurrentUnit()->State() != UnitState::VisitorSeat)
            continue;

        needs.push_back({{.Name = "serve a visitor",
                          .Subject = &counter->Object(),
                          .Zone = &counter->PayZone(),
                          .Urgency = Unless(_units->GetAllRoom4Policeman(), 10),
                          .Advances = GameEvents::VisitorGotItem,
                          .NeedsEntering = true,
                          .IsOver = [counter] { return !counter->HasOrder(); }},
                         counter->CurrentNeedRes(),
                         1});
    }

    // An errand whose zone is inactive counts as over at its first step, so such needs are dropped
    // before anything is fetched for them.
    std::erase_if(needs, [](const Need& need) { return !need.Delivery.Zone->IsActiveInHierarchy(); });
    return needs;
}

// Expects a need that his hands do not yet cover. Full hands lead to a bin or to nothing, never to
// a generator, since he could take up no more there.
void Chores::ListFetch(const Need& need, bool holdsWanted)
{
    if (_player->ItemIsFull())
    {
        // ListSupplies lists a delivery for each need whose type he carries, and that will free
        // his hands.
        if (holdsWanted)
            return;

        for (const auto* bin : _points->GetPointsViewTypeOf<TrashPointView>(PointType::Trash))
        {
            // The bin takes over the urgency and the task of the need that is held up, so emptying
            // his hands weighs as much as the fetching it makes way for. It is over as soon as
            // there is room again, not when his hands are empty.
            _errands.push_back({.Name = "empty his hands",
                                .Subject = &bin->Object(),
                                .Zone = ZoneOf(*bin),
                                .Urgency = need.Delivery.Urgency,
                                .Advances = need.Delivery.Advances,
                                .NeedsEntering = true,
                                .IsOver = [this] { return !_player->ItemIsFull(); }});
        }
        return;
    }

    for (const auto* generator : _points->GetPointsViewTypeOf<BaseGeneratorView>(PointType::BaseGenerator))
    {
        if (generator->SpawnItemType() != need.Type)
            continue;

        // For a count of 3 he leaves with 3, or with fewer if his hands fill up first. He also
        // leaves if the order is met or lapses meanwhile.
        const auto hasEnough = [this, need] {
            return Carried(need.Type) >= need.Count || _player->ItemIsFull() || need.Delivery.IsOver();
        };
        _errands.push_back({.Name = "fetch",
                            .Subject = &generator->Object(),
                            .Zone = ZoneOf(*generator),
                            .Urgency = need.Delivery.Urgency,
                            .Advances = need.Delivery.Advances,
                            .NeedsEntering = true,
                            .Patience = 8,
                            .IsOver = hasEnough});
    }
}

// The result holds only for the moment of the call, as it depends on rewards, waiting units and
// what he carries. It knows nothing of the current errand, so a caller bound for one of these
// zones has to except it.
std::vector<const SceneObject*> Chores::Snags() const
{
    std::vector<const SceneObject*> snags;
    // Takes null as well, so a station without a zone is simply left out.
    const auto add = [&snags](const SceneObject* zone) {
        if (zone && zone->IsActiveInHierarchy())
            snags.push_back(zone);
    };

    // A window that opens as he steps in stops him where he stands: a full safe, a reward case, a waiting VIP.
    for (const RewardPoint* safe : Working<RewardPoint>(PointType::RewardPoint))
    {
        if (safe->CurrentReward() >= safe->RewardCount())
            add(&safe->ClaimZone().Object());
    }
    for (const RewardCase* found : _rewards->Cases())
        add(ZoneOf(*found));
    for (const auto* spot : _points->GetPointsViewTypeOf<VIPPrisonerSpawnPoint>(PointType::VIPPrisoner))
    {
        if (spot->WaitingUnit())
            add(&spot->Zone().Object());
    }

    // A bin takes all that he carries as he passes over it.
    using enum GameParamType;
    // With none of these types in hand a bin has nothing to take, so he may walk over it freely.
    if (std::ranges::none_of(std::initializer_list{Res1, Res2, Res3, Res4, Res5, Res6, Res7},
                             [this](GameParamType type) { return Carried(type) > 0; }))
        return snags;
    for (const auto* bin : _points->GetPointsViewTypeOf<TrashPointView>(PointType::Trash))
        add(ZoneOf(*bin));
    return snags;
}

// Counts anew at each call, which lets the end conditions above notice items picked up or handed
// over since the errand was listed.
int Chores::Carried(GameParamType type) const
{
    return _items->GetItemCountFromPlayer(type);
}

} // namespace cellblock
