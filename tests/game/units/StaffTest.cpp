/*
 * Checks that hired staff keep working through restarts, full queues, empty generators and orders
 * that change under them. A test opens the areas it needs, hires people by buying upgrade levels
 * or spawns them directly, and then polls the game until the expected state comes about. Many
 * tests move the player aside first, so that the work seen is done by the staff. The order of
 * opening, hiring and restarting is often the very thing under test. Some tests also compare
 * listener counts, to notice subscriptions that outlive their owners.
 */
#include "game/core/balance/BalanceConfig.h"
#include "game/progression/BoostSystem.h"
#include "game/stations/StationTest.h"
#include "game/stations/cells/BasePrisonCell.h"
#include "game/stations/court/JudgePoint.h"
#include "game/stations/garage/PoliceCarPoint.h"
#include "game/stations/items/PointStorageView.h"
#include "game/stations/production/BaseGeneratorView.h"
#include "game/stations/registers/AIUnitStayPoint.h"
#include "game/stations/registers/CashRegisterPoint.h"
#include "game/stations/visitors/VisitorPoint.h"
#include "game/units/staff/AICarPoliceman.h"
#include "game/units/staff/AIPoliceSystem.h"
#include "game/units/staff/AIPolicemanAssistant.h"
#include "game/units/staff/AIPolicemanClerk.h"
#include "game/units/staff/AIPolicemanWarden.h"

namespace cellblock
{

namespace
{

using enum GameParamType;

class StaffTest : public StationTest
{
protected:
    // Buys one level for each entry, in the given order, so naming a parameter twice buys two
    // levels.
    void Hire(std::initializer_list<GameParamType> upgrades)
    {
        for (const GameParamType upgrade : upgrades)
            Get<AIPoliceSystem>().UpgradeParam(upgrade);
    }

    template <class T>
    std::vector<T*> All(PointType type)
    {
        return Get<PointsFactory>().GetPointsViewTypeOf<T>(type);
    }

    /// Runs with every generator emptied in each frame.
    void RunWithoutStock(float seconds)
    {
        const auto generators = All<BaseGeneratorView>(PointType::BaseGenerator);
        // Takes the items through the player and deletes them from his storage after each one, so
        // that his hands don't fill up and end the loop early. Whatever he carried before is lost
        // as well.
        const auto empty = [this](BaseGeneratorView* generator) {
            while (generator->TryTakeItem(Get<PlayerView>()))
                Items().DeleteItemsFromStorage(Get<PlayerView>());
        };
        for (BaseGeneratorView* generator : generators)
        {
            empty(generator);
            // Emptying once is not enough, as generators go on producing. The listener removes a
            // new item as soon as it is announced, before a worker can reach it.
            generator->SpawnItem.Add(generator, [=] { empty(generator); });
        }
        Run(seconds);
        // Removes the emptying listeners, so stock builds up again for the second half of the
        // test.
        for (BaseGeneratorView* generator : generators)
            generator->SpawnItem.Clear();
    }

    // The cast to a reference throws if the factory returns another kind of policeman, so a wrong
    // type fails here and not later in the test.
    AIPolicemanWarden& SpawnWarden()
    {
        return dynamic_cast<AIPolicemanWarden&>(*Get<UnitFactory>().SpawnAIPoliceman(UnitType::AIPolicemanWarden));
    }
};

TEST_F(StaffTest, AfterARestartTheyKeepEveryRegisterPayingAndNoSubscriberListGrows)
{
    // Makes the way to anger so long that no prisoner starts raging during the minutes this test
    // simulates.
    _tune = [](BalanceConfig& balance) { balance.AggressiveProgress = 1e6f; };
    Start();
    // Hiring comes before the areas are opened, so some cashiers are paid for while their register
    // is still missing. The check after the opening shows that they take their place later.
    Hire({SecurityCount, SecurityCount, SecurityCapacity, ClerkCount, AssistantCount, PoliceRoom4Count, CashierRoom1,
          CashierRoom2, CashierRoom3, CashierRoom4});
    Run(1);
    for (const int area : {GARAGE, WING, COURT, VISITORS})
        OpenArea(area);
    Station(PointType::PrisonerPoint, 2).CompleteBuy(true);
    Station(PointType::BuyPoint, 3).CompleteBuy(true);

    // Policemen fill the cells in the level's order, so the first room gets no more than it starts with.
    for (BasePrisonCell* cell : All<BasePrisonCell>(PointType::CellType1))
    {
        if (cell->IsExpandArea)
            cell->CompleteBuy(true);
    }
    Run(1);
    for (const CashRegisterPoint* desk : All<CashRegisterPoint>(PointType::CashRegister))
        EXPECT_TRUE(desk->HasCashier()) << "hired before register " << desk->PlaceId() << " was there";

    SaveAndRestart();
    StepAside();
    // Each unit is reckoned as one listener, because the number of units changes during the run.
    // With 30 listeners and 12 units the base is 18, and with 15 units later on up to 33 are
    // accepted.
    const std::size_t itemListeners = Items().OnEndTransactionFromTo.Count() - Get<UnitFactory>().GetAllUnit().size();

    // The second round demands that each register pays again after it has paid once, which a queue
    // that got stuck after the first customers would not do.
    for (int round = 0; round < 2; ++round)
    {
        for (CashRegisterPoint* desk : All<CashRegisterPoint>(PointType::CashRegister))
        {
            const int before = desk->CashCount();
            EXPECT_TRUE(RunUntil([&] { return desk->CashCount() > before; }, 150)) << "register " << desk->PlaceId();
            // At most one listener for each place in the queue, so customers who come and go must
            // take theirs away again.
            EXPECT_LE(desk->StopCollectMoney.Count(), desk->PrisonerStayPoints().size());
        }
    }

    EXPECT_LE(Items().OnEndTransactionFromTo.Count(), itemListeners + Get<UnitFactory>().GetAllUnit().size());
    for (const AIUnit* unit : Get<UnitFactory>().GetAllUnit())
    {
        // Small fixed limits for each unit: a subscription added on every trip and not removed
        // would exceed them after a few rounds.
        EXPECT_LE(unit->OnLeaving.Count(), 2);
        EXPECT_LE(unit->OnMoveToCell.Count(), 1);
    }
}

TEST_F(StaffTest, AtLevelStartOnlyACarWithAnOrderGetsAClerk)
{
    Start();
    OpenArea(GARAGE);
    Hire({ClerkCount, ClerkCount});
    // The restart is what puts the clerks through the assignment done at level start.
    SaveAndRestart();
    const auto& clerks = Get<UnitFactory>().GetAllClerkPoliceman();
    ASSERT_EQ(clerks.size(), 2);
    EXPECT_EQ(clerks[0]->CurrentVisitorPoint(), &Station(PointType::PoliceCarPoint, 1));
    // The second clerk stays without a visitor although he is hired, since a car without an order
    // must not draw him.
    EXPECT_EQ(clerks[1]->CurrentVisitorPoint(), nullptr);
}

TEST_F(StaffTest, AClerkWhoseOrderThePlayerFillsTurnsBackEmptyHanded)
{
    Start();
    OpenArea(GARAGE);
    StepAside();
    Hire({ClerkCount});
    auto& car = Station<PoliceCarPoint>(PointType::PoliceCarPoint, 1);
    const AIPolicemanClerk& clerk = *Get<UnitFactory>().GetAllClerkPoliceman().at(0);
    // The clerk has to be on his way to the customer already, as the test is about an order that
    // vanishes while he is walking.
    ASSERT_TRUE(RunUntil([&] { return clerk.PolicemanClerkState() == AIPolicemanClerkState::GoToCustomer; }, 60));
    ASSERT_EQ(clerk.CurrentVisitorPoint(), &car);

    // Delivers one item at a time and reads the front of the order anew, because its type changes
    // as lines are filled. The limit of 20 ends the loop if the car stops accepting items.
    for (int delivered = 0; car.HasOrder() && delivered < 20; ++delivered)
    {
        const GameParamType type = car.Order().front().Type;
        Carry(type, 1);
        car.PlaceItem(Get<PlayerView>(), type);
    }
    EXPECT_EQ(clerk.CurrentVisitorPoint(), nullptr);
    EXPECT_EQ(clerk.PolicemanClerkState(), AIPolicemanClerkState::GoToSpawn);
    // What he had fetched for the order must be gone from his hands as well.
    for (const GameParamType type : {Res1, Res2, Res4})
        EXPECT_EQ(Items().GetItemCountFromStorage(clerk, type), 0) << EnumName(type);
}

TEST_F(StaffTest, AnErrandThatFoundItsGeneratorEmptyIsRunAgain)
{
    Start();
    OpenArea(COURT);
    OpenArea(VISITORS);
    StepAside();
    Hire({AssistantCount, PoliceRoom4Count});
    const auto& judge = Station<JudgePoint>(PointType::JudgePoint, 1);
    const auto delivered = CountTaskEvents(GameEvents::VisitorGotItem);

    // Long enough for both assistants to set out and find nothing. The three assertions that
    // follow make sure that both errands are still open, so the deliveries seen afterwards come
    // from a later attempt.
    RunWithoutStock(50);
    ASSERT_TRUE(judge.CanSpendResource());
    ASSERT_TRUE(Station<VisitorPoint>(PointType::VisitorPoint, 1).HasOrder());
    ASSERT_EQ(*delivered, 0);

    EXPECT_TRUE(RunUntil([&] { return !judge.CanSpendResource(); }));
    EXPECT_TRUE(RunUntil([&] { return *delivered > 0; }));
}

TEST_F(StaffTest, AnAssistantWhoFindsNoGeneratorGoesOnWorking)
{
    Start();
    OpenArea(COURT);
    auto& judge = Station<JudgePoint>(PointType::JudgePoint, 1);
    // The player brings the first convict to the judge himself, as nobody is hired yet, and waits
    // until the judge asks for an item.
    StandAt(Await(UnitSkinType::Convicted, UnitState::Waiting).Object(), 0.2f);
    StandAt(judge.Object(), 30);
    ASSERT_TRUE(judge.CanSpendResource());
    // With None as the wanted type there is no generator to fetch from, and that is the errand the
    // assistant is about to meet.
    judge.ItemStorage().SetStorageParamType(None);

    // A second convict is awaited before hiring, so there is other work he can be given despite
    // the hopeless errand.
    AIUnit& convict = Await(UnitSkinType::Convicted, UnitState::Waiting);
    Hire({AssistantCount});
    AIPolicemanAssistant& assistant = *Get<UnitFactory>().GetAllAssistantPoliceman().at(0);
    assistant.GoToCriminal(convict);
    ASSERT_TRUE(RunUntil([&] { return assistant.IsEscorting(); }));
    // He must count as free even while he leads the convict, so the errand without a generator has
    // not tied him up.
    EXPECT_TRUE(assistant.IsFree());
}

TEST_F(StaffTest, ACarPolicemanWhoFindsTheQueueFullTriesAgain)
{
    Start();
    OpenArea(GARAGE);
    auto& desk = Station<CashRegisterPoint>(PointType::CashRegister, 1);
    AICarPoliceman& cop = Station<PoliceCarPoint>(PointType::PoliceCarPoint, 1).Cop();
    // The queue is closed before he is sent, so his first attempt is sure to fail.
    SetQueueOpen(desk, false);
    cop.GoToCashRegister();
    Run(1);
    EXPECT_TRUE(desk.Prisoners.empty());

    SetQueueOpen(desk, true);
    Run(1);
    // The exact match also rules out that his repeated attempts entered him twice.
    EXPECT_THAT(desk.Prisoners, testing::ElementsAre(&cop));
}

TEST_F(StaffTest, AWardenWhoseTimeIsOverLeavesHisCellToTheNext)
{
    _tune = [](BalanceConfig& balance) {
        // The search result is used unchecked, so the balance must hold an entry for the warden.
        UnitConfig& warden = *std::ranges::find(balance.Units, UnitType::AIPolicemanWarden, &UnitConfig::UnitType);
        // Replaces the whole parameter list, which leaves the warden with these two values alone.
        // The timer of 20 seconds is what the waits below are built on.
        warden.ParamConfigs = {{Speed, 1.3f}, {Timer, 20}};
    };
    Start();
    StepAside();
    const AIPolicemanWarden& first = SpawnWarden();
    // Uses up 19.5 of his 20 seconds before a prisoner turns angry. Half a second is left, enough
    // to be assigned the cell but not to calm it.
    Run(19.5f);
    const BasePrisonCell& cell = CellWithAngryPrisoner(1);
    ASSERT_EQ(first.AssignedCell(), &cell);
    const std::size_t listeners = cell.AggressiveEventStop.Count();

    Run(5);
    EXPECT_TRUE(Get<UnitFactory>().GetAllWardens().empty());
    // One listener fewer means that the leaving warden took his own subscription to the cell with
    // him.
    EXPECT_EQ(cell.AggressiveEventStop.Count(), listeners - 1);
    // The prisoner must still be there, otherwise the second warden would have nothing to prove.
    ASSERT_NE(cell.CurrentPrisoner(), nullptr);

    const AIPolicemanWarden& second = SpawnWarden();
    EXPECT_TRUE(RunUntil([&] { return !cell.CurrentPrisoner(); }, 15));
    EXPECT_TRUE(second.IsFree());
}

TEST_F(StaffTest, TheWardenBoostIsOfferedWhenTwoCellsStillRageAfterOneWasCalmed)
{
    Start();
    const Boost& boost = *Get<BoostSystem>().GetAdBoost(AdPlacement::BoostWardenPoliceman);
    // After cell 2 is calmed only cell 1 rages, which is too few. Cells 3 and 4 bring the number
    // to three, but nothing is calmed after that, so the boost is not offered yet. Calming cell 4
    // leaves cells 1 and 3 raging, and that makes it ready.
    CellWithAngryPrisoner(1);
    CellWithAngryPrisoner(2).CalmPrisoner();
    CellWithAngryPrisoner(3);
    BasePrisonCell& last = CellWithAngryPrisoner(4);
    EXPECT_FALSE(boost.IsReady());
    last.CalmPrisoner();
    EXPECT_TRUE(boost.IsReady());
}

} // namespace

} // namespace cellblock
