/*
 * Follows the balance's tutorial rows and tasks through one level and throws where the level lacks
 * something they lead to. Each tutorial row of the level's region is turned into a step, whose
 * markers are looked up in a table and then tested for their place. The tasks are played through
 * in order with a running rank, so that an area's opening rank can be held against the rank at
 * which its task comes. Rows and tasks of other regions are not tested, but those tasks still add
 * to the rank.
 */
#include "game/composition/check/CheckedLevel.h"

#include "game/composition/check/BalanceRules.h"
#include "game/core/LevelView.h"
#include "game/core/Numbers.h"
#include "game/core/TaskTargetPoint.h"
#include "game/core/balance/BalanceConfig.h"
#include "game/progression/CarView.h"
#include "game/stations/areas/NewAreaPoint.h"
#include "game/stations/areas/UpgradePolicePointView.h"
#include "game/stations/arrivals/PrisonerSpawnPoint.h"
#include "game/stations/arrivals/VIPPrisonerSpawnPoint.h"
#include "game/stations/cells/CellType1.h"
#include "game/stations/court/JudgePoint.h"
#include "game/stations/garage/PoliceCarPoint.h"
#include "game/stations/production/BaseGeneratorView.h"
#include "game/stations/registers/CashRegisterPoint.h"
#include "game/ui_framework/CustomTutorialTarget.h"

#include <fmt/format.h>

#include <algorithm>

namespace cellblock
{

namespace
{

using Step = TutorialStepAction;
using Marker = TutorialTarget;

template <class Station>
bool IsOn(const SceneObject& object)
{
    return object.GetComponentInParent<Station>() != nullptr;
}

/// A marker that a step cannot do without, and the station that it must be on or in.
struct MarkerNeed
{
    Step Action;
    Marker Target;
    // Null where the marker may stand anywhere.
    bool (*IsWellPlaced)(const SceneObject&) = nullptr;
};

// A step has one row for each marker it needs, so StartTutorial has four. MoveToCell has none,
// because its marker is named by the tutorial row itself and is tested in CheckStep.
constexpr MarkerNeed MARKER_NEEDS[] = {
    {Step::StartTutorial, Marker::TutorialSecondCells},
    {Step::StartTutorial, Marker::TutorialThirdCells},
    {Step::StartTutorial, Marker::UpgradePlayerPoint, IsOn<UpgradePolicePointView>},
    {Step::StartTutorial, Marker::UpgradePrisonPoint, IsOn<UpgradePolicePointView>},
    {Step::ServeCriminal, Marker::CashRegister, IsOn<CashRegisterPoint>},
    {Step::BuyCell, Marker::MoveToSingleCell, IsOn<CellType1>},
    {Step::SpawnVipPrisonerDelay, Marker::VipSpawnPoint, IsOn<VIPPrisonerSpawnPoint>},
    {Step::WaitForBuyRoom, Marker::SecondRoom, IsOn<NewAreaPoint>},
    {Step::WaitForBuyRoom, Marker::Room2UpgradePoint, IsOn<UpgradePolicePointView>},
    {Step::GoToResourcePickPoint, Marker::GetResources, IsOn<BaseGeneratorView>},
    {Step::GoToResourcePickPoint, Marker::GiveResources, IsOn<PoliceCarPoint>},
    {Step::GoToCarPolicemanServePoint, Marker::CarPolicemanServePoint, IsOn<CashRegisterPoint>},
    {Step::ShowConvicted, Marker::Entry2},
    {Step::ShowConvicted, Marker::Generator1},
    {Step::ShowConvicted, Marker::Generator2},
    {Step::TakeConvicted, Marker::ConvictedSeat},
    {Step::MoveToJudge, Marker::JudgeTable},
    {Step::MoveToGenerator, Marker::Judge, IsOn<JudgePoint>},
    {Step::MoveToCashRegister, Marker::CashRegisterRoom3},
};

/// The first marker of the kind in the level, as CustomTutorialTarget::Find gives it.
const CustomTutorialTarget* MarkerOf(const CheckedLevel& level, Marker target)
{
    const std::vector<CustomTutorialTarget*>& markers = level.All<CustomTutorialTarget>();
    const auto marker = std::ranges::find(markers, target, &CustomTutorialTarget::Target);
    return marker == markers.end() ? nullptr : *marker;
}

void CheckMarker(const CheckedLevel& level, const MarkerNeed& need)
{
    const CustomTutorialTarget* marker = MarkerOf(level, need.Target);
    // This must come before the test of the place, which dereferences the marker. With no marker
    // to point at, the error is put on the LevelView.
    level.Expect(marker, level.View,
                 fmt::format("the tutorial's step {} needs a marker {}", EnumName(need.Action), EnumName(need.Target)));
    level.Expect(!need.IsWellPlaced || need.IsWellPlaced(marker->Object()), *marker,
                 fmt::format("the marker {} is on the wrong kind of station", EnumName(need.Target)));
}

void CheckFirstCell(const CheckedLevel& level)
{
    // Neither the marker nor the cell is tested for null here: CheckStep has already run the
    // BuyCell row of the table, which throws unless the marker exists and is on a CellType1.
    const CustomTutorialTarget* marker = MarkerOf(level, Marker::MoveToSingleCell);
    const auto* cell = marker->Object().GetComponentInParent<CellType1>();
    level.Expect(cell == level.All<CellType1>().front() && cell->PointId > 0, *cell,
                 "the tutorial's cell must be the first single cell, and for sale");

    // Only the first entry of the first price list counts. With a base value of 50, a StartSoft of
    // 50 passes and 49 does not.
    const float price = level.PricesOf(*cell)->Prices.front().Prices.front().BaseValue;
    ExpectOfBalance(level.Balance.StartSoft >= price, "StartSoft",
                    "must cover the first cell, as a restart can lose the first pile");
}

void CheckStep(const CheckedLevel& level, const TutorialConfig& row)
{
    // A row without an action is held to the same needs as the start of the tutorial.
    const Step action = row.StepAction == Step::None ? Step::StartTutorial : row.StepAction;
    for (const MarkerNeed& need : MARKER_NEEDS)
    {
        if (need.Action == action)
            CheckMarker(level, need);
    }

    if (action == Step::StartTutorial)
    {
        level.Expect(!level.All<CarView>().empty() && !level.All<PrisonerSpawnPoint>().empty(), level.View,
                     "the tutorial needs a CarView and a PrisonerSpawnPoint");
    }
    else if (action == Step::MoveToCell)
    {
        // The name comes from the configuration as text, so it may match no marker; that has to be
        // ruled out before the value is read below.
        const auto target = EnumFromName<Marker>(row.StepActionParam1);
        ExpectOfBalance(target.has_value(), "Tutorial[MoveToCell]", "StepActionParam1 names no kind of marker");
        CheckMarker(level, {action, *target});
    }
    else if (action == Step::BuyCell)
    {
        CheckFirstCell(level);
    }
}

/// The station that a BuyPoint task asks for, or the first that would do.
const BasePointView* StationOf(const CheckedLevel& level, const TaskConfig& task)
{
    // A Var1 that gives no number counts as 0, and a place id of 0 or less accepts the first
    // station of the type. With 3, only a station whose PlaceId is 3 will do.
    const int placeId = ParseNumber<int>(task.Var1).value_or(0);
    for (const BasePointView* station : level.All<BasePointView>())
    {
        if (station->Type() == task.PointType && (placeId <= 0 || station->PlaceId() == placeId))
            return station;
    }
    return nullptr;
}

void CheckTask(const CheckedLevel& level, const TaskConfig& task, int rank)
{
    const std::string place = fmt::format("Tasks[ID {}]", task.ID);
    const bool hasTarget =
        std::ranges::count(level.View.TaskTargetPoints(), task.TargetPointId, &TaskTargetPoint::PointId) > 0;
    // A TargetPointId of 0 or less means that the task points at nothing, so no target point is
    // looked for.
    ExpectOfBalance(task.TargetPointId <= 0 || hasTarget, place, "the level has no such TargetPointId");
    if (task.TaskType != GameEvents::BuyPoint)
        return;

    // The station must be known to exist before its opening rank is read further down, even to
    // word the message there.
    const BasePointView* station = StationOf(level, task);
    ExpectOfBalance(station, place, "the level has no such station");
    if (task.PointType != PointType::NewArea)
        return;

    // An area that opens at a lower rank could be bought while the tutorial is still busy with an earlier one.
    ExpectOfBalance(!task.Var1.empty(), place, "an area's task must name its place id in Var1");
    // The ranks must be equal, so an area that opens later is refused too: a task at rank 2 for an
    // area of rank 3 would ask for what cannot be bought yet.
    ExpectOfBalance(
        station->OpenPlayerLevel() == rank, place,
        fmt::format("it comes at rank {}, but its area opens at rank {}", rank, station->OpenPlayerLevel()));
}

void CheckTasks(const CheckedLevel& level)
{
    const std::vector<RankConfig>& ranks = level.Balance.Ranks;
    int rank = 1;
    int exp = 0;
    for (const TaskConfig& task : level.Balance.Tasks)
    {
        // The task is tested before its own Exp is added, since that may raise the rank only for
        // the tasks after it.
        if (task.Region == level.View.Id())
            CheckTask(level, task, rank);

        exp += task.Exp;
        // NeedExp of the current rank is what it takes to leave it, and the last rank is never
        // left. A task raises the rank by one at most, and the surplus is lost: with a NeedExp of
        // 10, tasks of 6 and 7 lead to rank 2 with 0 left, not 3.
        if (rank < std::ssize(ranks) && exp >= ranks[rank - 1].NeedExp)
        {
            ++rank;
            exp = 0;
        }
    }
}

} // namespace

void CheckProgression(const CheckedLevel& level)
{
    // An inactive ancestor below the level's root is enough, as StartsActive looks at the whole
    // chain and not only at the marker's own flag.
    for (const CustomTutorialTarget* blocker : CustomTutorialTarget::FindAll(level.Root(), Marker::BlockCollision))
        level.Expect(!level.StartsActive(blocker->Object()), *blocker, "a BlockCollision marker must start inactive");
    for (const TutorialConfig& row : level.Balance.Tutorial)
    {
        if (row.Region == level.View.Id())
            CheckStep(level, row);
    }
    CheckTasks(level);
}

} // namespace cellblock
