/*
 * Follows prisoners through queues, cells and seats, and checks separately which kind of prisoner
 * is sent next. The game tests spawn or await a prisoner, move the player or change a limit, and
 * let time pass before they read where he is. Most set the balance first, because it has to be in
 * place when Start is called. The last test needs no game: it feeds flags and head counts straight
 * into the pacing object.
 */
#include "game/core/GameParamFactory.h"
#include "game/core/balance/BalanceConfig.h"
#include "game/stations/StationTest.h"
#include "game/stations/arrivals/PrisonerSeatsPoint.h"
#include "game/stations/base/InteractiveView.h"
#include "game/stations/cells/BasePrisonCell.h"
#include "game/stations/cells/PrisonerSeatView.h"
#include "game/stations/registers/AIUnitStayPoint.h"
#include "game/stations/registers/CashRegisterPoint.h"
#include "game/units/prisoners/PrisonerPacing.h"

namespace cellblock
{

namespace
{

class PrisonersTest : public StationTest
{
protected:
    // Changes the capacity of a game that is already running, whereas the balance hook sets the
    // value it starts with. The angry prisoner test needs both: zero at the start keeps newcomers
    // away, and one is allowed later.
    void SetRoomCapacity(float prisoners)
    {
        Get<GameParamFactory>().GetParam<GameSystem>(GameParamType::StayPointCount)->SetValue(prisoners);
    }

    CashRegisterPoint& Desk() { return Station<CashRegisterPoint>(PointType::CashRegister); }
};

TEST_F(PrisonersTest, OneWhoFindsTheQueueFullIsReportedOnceAndJoinsItLater)
{
    Start();
    int reports = 0;
    // Counts error reports alone and ignores the other analytics events, so that one report can be
    // told from a repeated one.
    Get<AppEventProvider>().AnalyticsChannel.Add(
        [&reports](GameEvents event, EventArgs) { reports += event == GameEvents::LogError ? 1 : 0; });
    SetQueueOpen(Desk(), false);

    const AIUnit& prisoner = Await(UnitSkinType::Prisoner2, UnitState::Waiting);
    // The player picks the prisoner up and then brings him to the entry of a cell. With the queue
    // closed he has no place to go on to, so he stays without a point.
    StandAt(prisoner.Object(), 0.2f);
    StandAt(Station<BasePrisonCell>(PointType::CellType2, 1).EntryZone().Object(), 0.2f);
    ASSERT_TRUE(RunUntil([&] { return reports > 0; }));
    // Three more seconds give him time to try again, so the final count of 1 shows that later
    // failures are not reported.
    Run(3);
    EXPECT_EQ(prisoner.CurrentPoint(), nullptr);

    SetQueueOpen(Desk(), true);
    Run(1);
    EXPECT_EQ(prisoner.CurrentPoint(), Desk().PrisonerStayPoints().front());
    EXPECT_EQ(reports, 1);
}

TEST_F(PrisonersTest, TheTutorialsAngryPrisonerCountsInHisCellAndZoneAndIsCalmedAtTheBars)
{
    _tune = [](BalanceConfig& balance) { balance.StayPointCount = 0; };
    Start();
    const auto calmed = CountTaskEvents(GameEvents::AppeasedPrisoner);
    BasePrisonCell& cell = CellWithAngryPrisoner(1);
    const AIUnit& prisoner = *cell.CurrentPrisoner();
    SetRoomCapacity(1);
    // He alone uses up the capacity of one, so after twenty seconds he must still be the only unit
    // in the game. Were he not counted, a newcomer could have arrived.
    Run(20);
    EXPECT_EQ(prisoner.State(), UnitState::Aggressive) << "his time stands still";
    EXPECT_EQ(cell.PrisonerCount(), 1);
    EXPECT_EQ(Get<UnitFactory>().GetAllUnit().size(), 1);

    StandAt(cell.GetAggressiveInteractivePoint(), 1);
    EXPECT_EQ(*calmed, 1);
    // Once calmed he gets a new point, and by then the cell must have stopped counting him.
    ASSERT_TRUE(RunUntil([&] { return prisoner.CurrentPoint() != nullptr; }));
    EXPECT_EQ(cell.PrisonerCount(), 0);
}

TEST_F(PrisonersTest, NoMoreTurnAngryThanTheCapAllows)
{
    _tune = [](BalanceConfig& balance) {
        // A short progress lets each of the three prisoners turn angry well within the six
        // seconds, so the cap of 2 is what holds the third one back.
        balance.AggressiveProgress = 0.5f;
        balance.AggressivePrisoners.StartCount = 2;
    };
    Start();
    for (const int placeId : {1, 2, 3})
    {
        auto& cell = Station<BasePrisonCell>(PointType::CellType1, placeId);
        cell.CompleteBuy(true);
        Get<UnitFactory>().SpawnCellTutorialPrisoner(cell.Object(), cell)->MoveToCell(cell);
    }
    Run(6);
    EXPECT_EQ(Get<UnitFactory>().GetAngryPrisoners().size(), 2);
}

TEST_F(PrisonersTest, ReseatingTheTutorialsPrisonerFreesHisOldSeat)
{
    _tune = [](BalanceConfig& balance) { balance.StayPointCount = 0; };
    Start();
    const auto& row = Station<PrisonerSeatsPoint>(PointType::PrisonerPoint, 1);
    AIUnit& prisoner = *Get<UnitFactory>().SpawnPrisonerForTutorial(row.Object());
    // He is seated a second time on purpose. If his first seat were not given back, the count of
    // taken seats below would be 2 instead of 1.
    Get<UnitFactory>().SetSeatPointForTutorial(prisoner);
    Run(0.5f);
    EXPECT_EQ(prisoner.State(), UnitState::Waiting);
    EXPECT_EQ(std::ranges::count(row.Seats(), false, &SeatView::IsFree), 1);
}

TEST(PrisonerPacingTest, TheFlagsAndTheCensusDecideWhoComes)
{
    using enum GameFlag;
    constexpr auto ONE = UnitSkinType::Prisoner1;
    constexpr auto TWO = UnitSkinType::Prisoner2;
    constexpr auto NOBODY = UnitSkinType::None;
    // Each row gives the flags, one census that stays the same, and the arrivals expected from
    // successive calls. A row with several arrivals therefore tests what the pacing remembers:
    // AddSomePrisoners yields TWO three times, ONE once, and then nobody, though the census has
    // not changed.
    const struct
    {
        std::vector<GameFlag> Flags;
        PrisonerPacing::Census Census;
        std::vector<UnitSkinType> Arrivals;
    } cases[] = {
        {{}, {0, 0, 9}, {NOBODY}},
        {{SpawnForTutorial, NormalPrisonerSpawn}, {0, 0, 9}, {TWO, NOBODY}},
        {{SpawnForTutorial, SpawnPrisoner1}, {0, 0, 9}, {ONE, NOBODY}},
        {{LowPrisonerSpawn}, {1, 2, 9}, {TWO}},
        {{LowPrisonerSpawn}, {1, 3, 9}, {NOBODY}},
        {{AddSomePrisoners}, {0, 0, 9}, {TWO, TWO, TWO, ONE, NOBODY}},
        {{NormalPrisonerSpawn}, {2, 4, 9}, {TWO}},
        {{NormalPrisonerSpawn, CanSpawnPrisoner1}, {2, 4, 9}, {ONE, TWO}},
    };
    for (const auto& test : cases)
    {
        SCOPED_TRACE(&test - cases);
        GameFlags flags;
        for (const GameFlag flag : test.Flags)
            flags.Set(flag);
        // A fresh object for each row keeps arrivals already handed out in one case from
        // shortening the next.
        PrisonerPacing pacing;
        for (const UnitSkinType expected : test.Arrivals)
            EXPECT_EQ(pacing.Next(flags, test.Census), expected);
    }
}

} // namespace

} // namespace cellblock
