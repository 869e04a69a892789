/*
 * Follows prisoners through waiting, being taken, serving time in a cell and leaving, in a running
 * game. LockUp() shortens the player's part to direct calls, and RunUntil() waits for the state
 * that a test needs. The tests cover how anger affects the remaining time and what a reused unit
 * must forget.
 */
#include "game/core/balance/BalanceConfig.h"
#include "game/progression/BoostSystem.h"
#include "game/stations/StationTest.h"
#include "game/stations/cells/BasePrisonCell.h"
#include "game/units/staff/AIPoliceSystem.h"

namespace cellblock
{
namespace
{

class CellTimeTest : public StationTest
{
protected:
    CellTimeTest()
    {
        // The balance change is set before Start(), so that the game begins with it.
        _tune = [](BalanceConfig& balance) { balance.AggressiveProgress = 1000; };
        Start();
    }

    BasePrisonCell& SingleCell(int placeId = 1)
    {
        // The cell is bought on first use, so repeated calls return the same cell without buying
        // it again.
        auto& cell = Station<BasePrisonCell>(PointType::CellType1, placeId);
        if (!cell.IsBought())
            cell.CompleteBuy(false);
        return cell;
    }

    AIUnit& LockUp(AIUnit& unit, BasePrisonCell& cell)
    {
        // The unit gets its owner before the take starts, and must be with the player before the
        // cell can receive it.
        unit.SetOwner(Get<PlayerView>(), true);
        unit.StartTake(Get<PlayerView>().Object());
        cell.TryPutCriminal(Get<PlayerView>());
        return unit;
    }
};

TEST_F(CellTimeTest, NobodyCanBeTakenAgainOnHisWayOutOfTheCell)
{
    AIUnit& unit = LockUp(Await(UnitSkinType::Prisoner1, UnitState::Waiting), SingleCell());
    unit.StartAggressiveBehaviour();
    unit.CurrentCell()->CalmPrisoner();

    // The wait is expected to run out: at no moment in these 20 seconds may he be takeable. The
    // point check shows that he still has somewhere to go.
    EXPECT_FALSE(RunUntil([&] { return unit.CanStartTake(); }, 20));
    EXPECT_NE(unit.CurrentPoint(), nullptr);
}

TEST_F(CellTimeTest, AngerStopsHisTimeAndOutlastsAnEarlierSadness)
{
    AIUnit& unit = Await(UnitSkinType::Prisoner1, UnitState::Waiting);
    ASSERT_TRUE(RunUntil([&] { return unit.EmojiState() == EmotionState::SadCry; }));
    LockUp(unit, SingleCell());
    Run(2);
    unit.StartAggressiveBehaviour();
    // Thirty seconds is longer than his whole term, so he would be gone if time ran while he is
    // angry.
    Run(30);
    ASSERT_EQ(unit.EmojiState(), EmotionState::Angry);

    // Twelve seconds in all, of which two had passed.
    SingleCell().CalmPrisoner();
    // Ten seconds remain, so he is still inside after 9.9 and out by 10.4.
    Run(9.9f);
    EXPECT_TRUE(unit.IsHasCurrentCell());
    Run(0.5f);
    EXPECT_FALSE(unit.IsHasCurrentCell());
}

TEST_F(CellTimeTest, AZoneTakesInAnotherOnlyWhenOneHasLeftAndHeCarriesNothingOver)
{
    Get<AIPoliceSystem>().UpgradeParam(GameParamType::CashierRoom1);
    Run(40);
    const UnitFactory::Units& units = Get<UnitFactory>().GetAllUnit();
    const auto capacity = static_cast<std::size_t>(Get<BalanceConfig>().StayPointCount);
    ASSERT_EQ(units.size(), capacity);

    Get<BoostSystem>().RunAdBoost(AdPlacement::BoostPrisoner);
    AIUnit& unit = LockUp(Await(UnitSkinType::Prisoner1, UnitState::Waiting), SingleCell());
    unit.SetIsWasAngry(true);
    EXPECT_TRUE(unit.IsVIP);
    int leavings = 0;
    unit.OnLeaving.Add([&](AIUnit&) { ++leavings; });
    ASSERT_TRUE(RunUntil([&] { return units.size() != capacity; }, 60));
    EXPECT_EQ(leavings, 1);
    // The listener added above must be gone as well, or it would fire for the unit's next use.
    EXPECT_EQ(unit.OnLeaving.Count() + unit.OnChangeOwner.Count() + unit.OnReplace.Count(), 0u);

    ASSERT_TRUE(RunUntil([&] { return units.size() == capacity; }));
    // The newcomer is the same object that left, so his anger flag and emotion had to be reset.
    ASSERT_EQ(units.back(), &unit);
    EXPECT_FALSE(unit.IsWasAngry());
    EXPECT_EQ(unit.EmojiState(), EmotionState::None);
}

} // namespace
} // namespace cellblock
