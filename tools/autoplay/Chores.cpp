/*
 * Lists everything the scripted player could do at this moment, as errands with a place to go, an
 * urgency and a test for when they are over. List calls one method per kind of work, and each
 * appends to the shared _errands, which List then filters and hands out. The urgencies are on one
 * scale across all methods, so changing one shifts its rank against the rest. The IsOver tests
 * look at the live game through plain pointers, so they may be asked only while their unit or
 * station exists.
 */
#include "autoplay/Chores.h"

#include "autoplay/Budget.h"
#include "game/core/GameFlags.h"
#include "game/core/balance/BalanceConfig.h"
#include "game/progression/tutorial/TutorialSystem.h"
#include "game/stations/areas/UpgradePolicePointView.h"
#include "game/stations/arrivals/VIPPrisonerSpawnPoint.h"
#include "game/stations/base/InteractiveView.h"
#include "game/stations/cells/BasePrisonCell.h"
#include "game/stations/court/JudgePoint.h"
#include "game/stations/registers/AIUnitStayPoint.h"
#include "game/stations/registers/CashRegisterPoint.h"
#include "game/stations/rewards/RewardCase.h"
#include "game/stations/rewards/RewardFactory.h"
#include "game/stations/rewards/RewardPoint.h"
#include "game/ui_framework/PlayerArrow.h"
#include "game/ui_framework/TargetArrow.h"
#include "game/ui_framework/WindowsSystem.h"
#include "game/units/UnitFactory.h"
#include "game/units/player/PlayerView.h"
#include "game/units/prisoners/AIUnit.h"
#include "game/windows/upgrades/UpgradePoliceWindow.h"

#include <algorithm>

namespace cellblock
{

namespace
{

/// A pile is worth the longest walk once it holds this share of the money in hand, or at least this much.
constexpr float WORTHWHILE_SHARE = 0.4f;
// With 1000 in hand a pile of 400 has full worth. With 50 in hand the share would be just 20, so
// this floor of 40 applies.
constexpr float WORTHWHILE_PILE = 40;

/// The kind of cell that a prisoner needs.
UnitSkinType KindOf(const AIUnit& unit)
{
    // The tutorial's prisoner has a skin of his own but is counted with the Prisoner2 kind when
    // looking for a place.
    return unit.Skin == UnitSkinType::PrisonerTutorial ? UnitSkinType::Prisoner2 : unit.Skin;
}

GameEvents TaskFor(UnitSkinType kind)
{
    return kind == UnitSkinType::Convicted ? GameEvents::ConvictCriminal : GameEvents::PutPrisoner;
}

} // namespace

Chores::Chores(Container& container, const Budget& budget, const PlayStyle& style)
    : Injectable(container), _budget(budget), _style(style)
{
}

std::vector<Errand> Chores::List()
{
    ListAngry();
    ListRegisters();
    ListEscorts(); // Walking past a bench can make anyone an escort.
    // A player who leaves work to the staff still calms prisoners, minds the registers and brings
    // away those who follow him, but starts nothing new.
    if (!_style.LeavesWorkToStaff)
    {
        ListArrests();
        ListPurchases();
        ListRewards();
        ListSupplies();
    }
    // ZoneOf may have found no zone, and a zone may be switched off for now; neither can be walked
    // to.
    std::erase_if(_errands, [](const Errand& errand) { return !errand.Zone || !errand.Zone->IsActiveInHierarchy(); });
    // Hands the list over and leaves an empty one, so that the next call does not repeat old
    // errands.
    return std::exchange(_errands, {});
}

// What the tutorial points at, or null. The player's own arrow goes before the arrow at the
// target, and outside the tutorial neither counts.
const SceneObject* Chores::ArrowTarget() const
{
    if (!_tutorial->IsPlaying())
        return nullptr;
    if (_playerArrow->State() == ArrowState::Show)
        return _playerArrow->Target();
    return _targetArrow->State() == ArrowState::Show ? _targetArrow->Target() : nullptr;
}

bool Chores::IsPointedAt(const SceneObject& subject) const
{
    const SceneObject* target = ArrowTarget();
    // The arrow may aim at a part of the subject or at something that contains it, so both
    // directions are tried.
    return target && (target->IsUnder(subject) || subject.IsUnder(*target));
}

const SceneObject* Chores::ZoneOf(const Component& station)
{
    const auto* zone = station.Object().GetComponentInChildren<InteractiveView>();
    return zone ? &zone->Object() : nullptr;
}

void Chores::ListArrests()
{
    // With no hand free no arrest can succeed, so none is listed.
    if (_player->CriminalIsFull())
        return;

    for (const AIUnit* unit : _units->GetAllUnit())
    {
        const UnitSkinType kind = KindOf(*unit);
        const bool isPointedAt = IsPointedAt(unit->Object());
        const bool isSeated = unit->State() == UnitState::Waiting;
        if (!unit->CanStartTake())
            continue;
        // He fetches another only while there are more free places than followers of that kind:
        // with three places and three followers a fourth stays seated. Whoever the tutorial points
        // at is fetched regardless.
        const bool isWanted = isPointedAt || (isSeated && RoomFor(kind) > Following(kind));
        if (!isWanted)
            continue;

        // Assistants take the convicted and security the others. Where such staff exist, the
        // arrest is less urgent for him, 7 instead of 10.
        const bool hasStaff = kind == UnitSkinType::Convicted ? !_units->GetAllAssistantPoliceman().empty()
                                                              : !_units->GetAllSecurityPoliceman().empty();
        // The unit is both subject and zone, so the place to go moves along with it.
        _errands.push_back({.Name = "arrest",
                            .Subject = &unit->Object(),
                            .Zone = &unit->Object(),
                            .Urgency = hasStaff ? 7.0f : 10.0f,
                            .Advances = TaskFor(kind),
                            .NeedsEntering = true,
                            .Patience = 0.3f,
                            .IsOver = [this, unit] { return !unit->CanStartTake() || _player->CriminalIsFull(); }});
    }
}

void Chores::ListEscorts()
{
    // Looked up once for all cells; it affects only which event the errand is said to advance.
    const bool leadsVip = std::ranges::any_of(_units->GetAllUnitsFromPlayer(), &AIUnit::IsWasVip);
    for (const BasePrisonCell* cell : Cells())
    {
        // The first skin stands for the whole cell, so a cell must have at least one.
        const UnitSkinType kind = cell->UnitSkins().front();
        // Copied into IsOver below as the count at the start. If he leads two, the errand is over
        // as soon as one has gone in, or when the cell is full.
        const int led = Following(kind);
        if (led > 0 && cell->HaveEmptyPlace())
        {
            // With his hands full he cannot arrest anyone else, so locking up rises from 11 to 16.
            _errands.push_back(
                {.Name = "lock up",
                 .Subject = &cell->Object(),
                 .Zone = &cell->EntryZone().Object(),
                 .Urgency = _player->CriminalIsFull() ? 16.0f : 11.0f,
                 .Advances = leadsVip && kind == UnitSkinType::Prisoner1 && !_flags->Has(GameFlag::TutorialFinished)
                                 ? GameEvents::VipInCell
                                 : GameEvents::PutPrisoner,
                 .NeedsEntering = true,
                 .IsOver = [=, this] { return Following(kind) < led || !cell->HaveEmptyPlace(); }});
        }
    }

    const int convicts = Following(UnitSkinType::Convicted);
    for (const JudgePoint* judge : Working<JudgePoint>(PointType::JudgePoint))
    {
        if (convicts > 0 && judge->HaveEmptyPlace())
        {
            // Over once the judge has no place left, even if some convicts still follow him;
            // another judge with room has an errand of his own.
            _errands.push_back({.Name = "bring to trial",
                                .Subject = &judge->Object(),
                                .Zone = &judge->PrisonerZone().Object(),
                                .Urgency = 16,
                                .Advances = GameEvents::ConvictCriminal,
                                .NeedsEntering = true,
                                .IsOver = [judge] { return !judge->HaveEmptyPlace(); }});
        }
    }
}

void Chores::ListAngry()
{
    for (const BasePrisonCell* cell : Cells())
    {
        if (cell->CurrentPrisoner())
        {
            // With a warden about, the errand stays on the list at urgency 0, so it gives way to
            // all other work but does not vanish.
            _errands.push_back({.Name = "calm",
                                .Subject = &cell->CurrentPrisoner()->Object(),
                                .Zone = &cell->GetAggressiveInteractivePoint(),
                                .Urgency = _units->GetAllWardens().empty() ? 14.0f : 0.0f,
                                .Advances = GameEvents::AppeasedPrisoner,
                                .NeedsEntering = true,
                                .IsOver = [cell] { return !cell->CurrentPrisoner(); }});
        }
    }
}

void Chores::ListRegisters()
{
    // Asked once before the loop, as it goes through all the offers.
    const float shortfall = _budget.Shortfall();
    for (const CashRegisterPoint* till : Working<CashRegisterPoint>(PointType::CashRegister))
    {
        if (!till->HasCashier() && !till->Prisoners.empty())
        {
            // Each waiting prisoner adds 2: one gives 8, three give 12. A cashier who arrives
            // meanwhile ends the errand.
            _errands.push_back({.Name = "serve",
                                .Subject = &till->Object(),
                                .Zone = &till->ServiceZone().Object(),
                                .Urgency = 6 + 2 * static_cast<float>(till->Prisoners.size()),
                                .Advances = GameEvents::ServeCriminal,
                                .Patience = 10,
                                .IsOver = [till] { return till->Prisoners.empty() || till->HasCashier(); }});
        }

        const float pile = static_cast<float>(till->CashCount()) * _balance->SoftValue;
        // Between 0 and 1. With 200 in hand full worth begins at 80, so a pile of 20 has a worth
        // of 0.25 and an urgency of 7 + 9 * 0.25 = 9.25.
        const float worth = std::min(pile / std::max(_budget.Money() * WORTHWHILE_SHARE, WORTHWHILE_PILE), 1.0f);
        if (pile > 0)
        {
            // A pile that covers all that is missing for the task gets 24, above the 22 of an
            // ordinary purchase and below the 30 of one for the task.
            _errands.push_back({.Name = "collect",
                                .Subject = &till->PileZone().Object(),
                                .Zone = &till->PileZone().Object(),
                                .Urgency = shortfall > 0 && pile >= shortfall ? 24 : 7 + 9 * worth,
                                .IsOver = [till] { return till->CashCount() == 0; }});
        }
    }
}

void Chores::ListPurchases()
{
    // Kept for both loops: the first takes the stations from it, the second the upgrades.
    const std::vector<Budget::Offer> wishes = _budget.Wishes();
    for (const Budget::Offer& wish : wishes)
    {
        // Until he has a task he buys only what he is shown.
        const PayingPoint* station = wish.Station;
        if (station && (_flags->Has(GameFlag::FirstTask) || IsPointedAt(station->Object())))
        {
            // Over when the station is bought or when less than one unit of money is left, since
            // he may run dry before the price is paid.
            _errands.push_back({.Name = "buy",
                                .Subject = &station->Object(),
                                .Zone = &station->PayZone(),
                                .Urgency = wish.IsForTask ? 30.0f : 22.0f,
                                .Patience = 10,
                                .IsOver = [this, station] { return station->IsBought() || _budget.Money() < 1; }});
        }
    }

    for (const auto* desk : _points->GetPointsViewTypeOf<UpgradePolicePointView>(PointType::UpgradePolicePoint))
    {
        // Takes the first upgrade sold in this desk's room, which is the cheapest, as the wishes
        // are sorted by price. Each desk gets one errand at most, however many upgrades he wants
        // there.
        const auto wish = std::ranges::find_if(wishes, [desk](const Budget::Offer& offer) {
            return !offer.Station && offer.Room == desk->WindowRoomId();
        });
        // Without a wish he still goes if the tutorial points at the desk, but not while he is
        // short of money for the task.
        if (wish == wishes.end() && (!IsPointedAt(desk->Object()) || _budget.Shortfall() != 0))
            continue;

        // This errand only brings him to the desk: it is over when a window opens, not when
        // something has been bought.
        _errands.push_back({.Name = "upgrade",
                            .Subject = &desk->Object(),
                            .Zone = ZoneOf(*desk),
                            .Urgency = wish != wishes.end() && wish->IsForTask ? 30.0f : 22.0f,
                            .NeedsEntering = true,
                            .Patience = 3,
                            .Rest = 10,
                            .IsOver = UntilAWindowOpens()});
    }
}

void Chores::ListRewards()
{
    // Every case found is listed, with no condition except that its zone can be reached.
    for (const RewardCase* found : _rewards->Cases())
    {
        _errands.push_back({.Name = "open the case",
                            .Subject = &found->Object(),
                            .Zone = ZoneOf(*found),
                            .Urgency = 12,
                            .Advances = GameEvents::GotRewardCase,
                            .NeedsEntering = true,
                            .IsOver = UntilAWindowOpens()});
    }

    for (const auto* spot : _points->GetPointsViewTypeOf<VIPPrisonerSpawnPoint>(PointType::VIPPrisoner))
    {
        // Until the FreeVIPPrisoner flag is set he meets any VIP who waits. After that he goes
        // only if his style includes watching ads.
        if (spot->WaitingUnit() && (_style.WatchesAds || !_flags->Has(GameFlag::FreeVIPPrisoner)))
        {
            _errands.push_back({.Name = "meet the VIP",
                                .Subject = &spot->Object(),
                                .Zone = &spot->Zone().Object(),
                                .Urgency = 12,
                                .Advances = GameEvents::VipInCell,
                                .NeedsEntering = true,
                                .Rest = 10,
                                .IsOver = UntilAWindowOpens()});
        }
    }

    for (const RewardPoint* safe : Working<RewardPoint>(PointType::RewardPoint))
    {
        // A safe that is only partly filled is left alone: with a reward count of 50 he comes at
        // 50, not at 49.
        if (safe->CurrentReward() >= safe->RewardCount())
        {
            // A full safe pays out as he steps in, through its window, before he stands still: it is done once the
            // safe has been emptied, not by what comes after.
            _errands.push_back({.Name = "empty the safe",
                                .Subject = &safe->Object(),
                                .Zone = &safe->ClaimZone().Object(),
                                .Urgency = 8,
                                .NeedsEntering = true,
                                .Rest = 10,
                                .IsOver = [safe] { return safe->CurrentReward() < safe->RewardCount(); }});
        }
    }
}

// Both cell types in one list, those of CellType1 first. The list is built anew on each call, so
// it includes only the cells that Working returns at that moment.
std::vector<BasePrisonCell*> Chores::Cells() const
{
    std::vector<BasePrisonCell*> cells = Working<BasePrisonCell>(PointType::CellType1);
    std::ranges::copy(Working<BasePrisonCell>(PointType::CellType2), std::back_inserter(cells));
    return cells;
}

int Chores::Following(UnitSkinType skin) const
{
    // Counts by exact skin among the units that follow the player.
    return static_cast<int>(std::ranges::count(_units->GetAllUnitsFromPlayer(), skin, &AIUnit::Skin));
}

// The free places for this skin in all cells that accept it. For the convicted, the judges' free
// places are added: one in a cell and two before judges make 3.
int Chores::RoomFor(UnitSkinType skin) const
{
    int room = 0;
    for (const BasePrisonCell* cell : Cells())
        room += cell->Accepts(skin) ? cell->EmptyPlace() : 0;
    for (const JudgePoint* judge : Working<JudgePoint>(PointType::JudgePoint))
        room += skin == UnitSkinType::Convicted ? judge->EmptyPlace() : 0;
    return room;
}

std::function<bool()> Chores::UntilAWindowOpens() const
{
    // Looked up once, when the errand is made, and kept by the test; the window must exist by then
    // and outlive the errand.
    const auto* upgrades = _windows->GetWindow<UpgradePoliceWindow>();
    // Either sign is enough: some window counts as opened, or the upgrade window is no longer
    // closed.
    return [this, upgrades] { return _windows->IsWindowOpened() || !upgrades->IsClosed(); };
}

} // namespace cellblock
