/*
 * Lets the player stand in the pay zones of stations and checks what is taken from him, in what
 * portions, and what the purchase changes. Prices and money are set by hand before he steps in,
 * and the purse is read afterwards or watched while he pays. Further tests cover restarts, ranks
 * that open an area, stopped time, hidden zones and old saves, each of which could make him pay
 * wrongly or not at all.
 */
#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "game/core/GameParamFactory.h"
#include "game/core/balance/BalanceConfig.h"
#include "game/core/save/PointData.h"
#include "game/progression/RankSystem.h"
#include "game/stations/StationTest.h"
#include "game/stations/base/InteractiveView.h"
#include "game/stations/cells/BasePrisonCell.h"

namespace cellblock
{

namespace
{

using testing::ElementsAre;

class PayingTest : public StationTest
{
protected:
    /// The instalments that a station takes from a player who stands in its zone with that much money.
    std::vector<int> Instalments(PayingPoint& station, float price, float money)
    {
        station.Prices.at(0).Target = price;
        Soft().SetValue(money);

        std::vector<int> paid;
        // `money` holds the balance last seen: the exchange returns it and stores the new one, so
        // 250 falling to 150 notes 100.
        const Action note(
            [&] { paid.push_back(static_cast<int>(std::exchange(money, Soft().Value()) - Soft().Value())); });
        // Subscribed only after the purse is filled, so the filling isn't noted, and removed
        // before `paid` goes out of scope, since the action holds a reference to it.
        Soft().UpdatedEvent.Add(note);
        StandAt(station.PayZone(), 3);
        Soft().UpdatedEvent.Remove(note);
        StepAside();
        return paid;
    }

    BasePrisonCell& Cell(int placeId) { return Station<BasePrisonCell>(PointType::CellType1, placeId); }
};

TEST_F(PayingTest, InstalmentsFollowThePriceAndTheMoneyOnHand)
{
    _tune = [](BalanceConfig& balance) { balance.SpendMoneyValue = 10; };
    Start();
    // A cell takes a fifth of its price at a time, in whole coins and at least one: 3 / 5 = 0.6
    // becomes 1, and 500 / 5 = 100 until only 50 are on hand.
    EXPECT_THAT(Instalments(Cell(1), 3, 50), ElementsAre(1, 1, 1));
    EXPECT_THAT(Instalments(Cell(2), 500, 250), ElementsAre(100, 100, 50));
    // 22.5 / 5 = 4.5 becomes 4, not 5.
    EXPECT_THAT(Instalments(Cell(3), 22.5f, 12), ElementsAre(4, 4, 4)) << "halves round to even";
    // 25.25 / 5 = 5.05 becomes 5; five portions leave 0.25, which takes one more coin.
    EXPECT_THAT(Instalments(Cell(4), 25.25f, 50), ElementsAre(5, 5, 5, 5, 5, 1)) << "a crumb costs a whole coin";
    EXPECT_TRUE(Cell(1).IsBought());
    EXPECT_FALSE(Cell(2).IsBought());
    EXPECT_THAT(Instalments(Station<PayingPoint>(PointType::NewArea, GARAGE), 100, 100), ElementsAre()) << "locked";

    OpenArea(WING);
    // Here the tuned 10 is the portion, as a fifth of 22 would be less. The last 2 go coin by
    // coin, as do the last 2 of the 102 below.
    EXPECT_THAT(Instalments(Station<PayingPoint>(PointType::PrisonerPoint, 2), 22, 50), ElementsAre(10, 10, 1, 1));
    EXPECT_THAT(Instalments(Station<PayingPoint>(PointType::BuyPoint, 3), 500, 102), ElementsAre(100, 1, 1));
}

TEST_F(PayingTest, ACellBoughtWhereHeStandsPutsHimOutOnItsOpenSideBehindBarsThatHold)
{
    Start();
    BasePrisonCell& cell = Cell(1);
    Soft().SetValue(cell.Prices.at(0).Target);
    StandAt(cell.PayZone(), 3);

    ASSERT_TRUE(cell.IsBought());
    const Shape body = Get<PlayerView>().Object().GetComponent<Collider>()->WorldShape();
    for (const char* solid : {"Bars", "Inside"})
    {
        const Collider& collider = *cell.Object().Find(solid)->GetComponent<Collider>();
        EXPECT_TRUE(collider.IsActiveAndEnabled()) << solid;
        // Seen from above, his middle is at least his own radius away from each solid, so he
        // stands in neither; a centimetre is allowed for rounding.
        EXPECT_GE(collider.WorldShape().ClearanceOf(ToPlan(body.Center)).Distance, body.Radius - 0.01f) << solid;
    }
    // The direction from the cell to the point where units come to it. A positive product means
    // that he is on that side and not behind the cell.
    const Vec2 outward = ToPlan(cell.AIPoint().Position() - cell.Object().Position());
    EXPECT_GT(glm::dot(ToPlan(body.Center - cell.Object().Position()), outward), 0);
}

TEST_F(PayingTest, PurchasesAndHalfPaidPricesSurviveARestartAndCountOnce)
{
    Start();
    // Enough for the first cell and all but 5 of the second, which gives one finished and one
    // half-paid purchase to save.
    Soft().SetValue(Cell(1).Prices.at(0).Target + Cell(2).Prices.at(0).Target - 5);
    StandAt(Cell(1).PayZone(), 2);
    StandAt(Cell(2).PayZone(), 3);
    const float places = Get<GameParamFactory>().GetParamValue<GameSystem>(GameParamType::StayPointCount);

    SaveAndRestart();
    EXPECT_TRUE(Cell(1).IsBought());
    EXPECT_FALSE(Cell(1).PayZone().IsActiveInHierarchy());
    EXPECT_EQ(Cell(2).GetPriceText(Cell(2).Level()), "5");
    // Loading a bought cell must not add its places a second time.
    EXPECT_EQ(Get<GameParamFactory>().GetParamValue<GameSystem>(GameParamType::StayPointCount), places);
}

TEST_F(PayingTest, ALockedAreaOpensAMomentAfterItsRankIsReached)
{
    Start();
    const BasePointView& garage = Station(PointType::NewArea, GARAGE);
    // One rank too low leaves the area locked for good; the right rank opens it between one and
    // two seconds later.
    for (const int rank : {garage.OpenPlayerLevel() - 1, garage.OpenPlayerLevel()})
    {
        Get<RankSystem>().OnRankIncreased.Raise(rank);
        Run(1);
        EXPECT_FALSE(garage.IsUnlocked());
        Run(1);
        EXPECT_EQ(garage.IsUnlocked(), rank == garage.OpenPlayerLevel());
    }
}

TEST_F(PayingTest, PayingKeepsItsPaceWhateverTheTimeScale)
{
    Start();
    StandAt(Cell(1).PayZone(), 0.1f);
    // Time stops only once he stands in the zone; the payment still has to finish within two
    // seconds.
    _game->GetEngine().GetClock().TimeScale = 0;
    Run(2);
    EXPECT_TRUE(Cell(1).IsBought());
}

TEST_F(PayingTest, AZoneThatIsHiddenUnderThePlayerStopsTakingMoney)
{
    Start();
    StandAt(Cell(5).PayZone(), FRAME * 2);
    Cell(5).Object().SetActive(false);
    Run(1);
    // The purse is filled after the zone has gone, so any portion still taken would show in the
    // 50.
    Soft().SetValue(50);
    Run(2);
    EXPECT_EQ(Soft().Value(), 50);
    // The hidden zone has also let go of the player's event, so nothing is left that could resume
    // the payment.
    EXPECT_EQ(Get<PlayerView>().OnPlayerStop.Count(), 0);
}

TEST_F(PayingTest, ASaveThatHoldsMoreThanTheLoweredPriceStillCompletes)
{
    Start();
    // The saved amount is above the cell's present price; a second in the zone still completes the
    // purchase.
    Cell(2).LoadSave({.Region = 1, .Level = 1, .RemainingMoney = 999});
    StandAt(Cell(2).PayZone(), 1);
    EXPECT_TRUE(Cell(2).IsBought());
}

} // namespace

} // namespace cellblock
