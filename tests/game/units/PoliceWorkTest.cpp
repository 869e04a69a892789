/*
 * Runs the hired police staff in a live game and checks what they do over simulated seconds. Staff
 * come in by buying upgrade levels, by loading saved counts, or by spawning a warden directly.
 * Each test then advances time and reads the state of the staff member and of the prisoner, cell
 * or judge he deals with. The fixture starts the game in its constructor, so the test that needs
 * another balance sets it and starts the game a second time.
 */
#include "game/units/staff/AIPoliceSystem.h"

#include "game/core/balance/BalanceConfig.h"
#include "game/stations/StationTest.h"
#include "game/stations/cells/BasePrisonCell.h"
#include "game/stations/court/JudgePoint.h"
#include "game/stations/items/PointStorageView.h"
#include "game/units/staff/AIPolicemanAssistant.h"
#include "game/units/staff/AIPolicemanSecurity.h"
#include "game/units/staff/AIPolicemanWarden.h"

namespace cellblock
{
namespace
{

using enum GameParamType;

class PoliceWorkTest : public StationTest
{
protected:
    PoliceWorkTest() { Start(); }

    AIPoliceSystem& Police() { return Get<AIPoliceSystem>(); }
    UnitFactory& Units() { return Get<UnitFactory>(); }

    // Buys the cell first, then spawns the prisoner, moves him in and makes him rage, so the anger
    // belongs to a cell that is open. The place numbers matter to the warden tests, which expect
    // cell 1 to be served before cell 2.
    AIUnit& MakeAngry(int placeId)
    {
        auto& cell = Station<BasePrisonCell>(PointType::CellType1, placeId);
        cell.CompleteBuy(false);
        AIUnit& unit = *Units().SpawnCellTutorialPrisoner(cell.Object(), cell);
        unit.TutorialMoveToCell(cell);
        unit.StartAggressiveBehaviour();
        return unit;
    }
};

TEST_F(PoliceWorkTest, ASpeedIsForSaleOnceSomebodyIsHiredAndTheLastLevelChangesNothing)
{
    // With no guard hired, the speed of guards cannot be bought yet.
    EXPECT_FALSE(Police().CanUpgrade(SecuritySpeed));
    const auto purchases = CountTaskEvents(GameEvents::BuyUpgrade);
    // Five purchases are tried, but three guards and three BuyUpgrade events come out of it, so
    // the two calls made at the cap neither hire nor report anything.
    for (int i = 0; i < 5; ++i)
        Police().UpgradeParam(SecurityCount);

    EXPECT_TRUE(Police().CanUpgrade(SecuritySpeed));
    EXPECT_TRUE(Police().IsCap(SecurityCount));
    EXPECT_EQ(Police().GetParamValue(SecurityCount, true), 0);
    EXPECT_EQ(Units().GetAllSecurityPoliceman().size(), 3u);
    EXPECT_EQ(*purchases, 3);
}

TEST_F(PoliceWorkTest, SavedCountsAreRoundedUpAndStopAtThePostsThereAre)
{
    // The last number of an entry is the saved count: 1.5 guards become 2, and 40 clerks are cut
    // down to 2.
    Police().LoadSave({{SecurityCount, {2, 0, 1.5f}}, {ClerkCount, {2, 0, 40}}, {CashierRoom1, {2, 0, 2}}});

    EXPECT_EQ(Units().GetAllSecurityPoliceman().size(), 2u);
    EXPECT_EQ(Units().GetAllClerkPoliceman().size(), 2u);
    EXPECT_EQ(Units().GetAllCashiers().size(), 4u);
    EXPECT_FALSE(Police().CanUpgrade(AssistantCount));
}

TEST_F(PoliceWorkTest, AGuardGathersOneKindAndWaitsWithThemUntilACellHasRoom)
{
    // The greater capacity is bought before the guard is hired, so he may lead two prisoners from
    // his first round on.
    Police().UpgradeParam(SecurityCapacity);
    Police().UpgradeParam(SecurityCount);
    const AIPolicemanSecurity& guard = *Units().GetAllSecurityPoliceman().front();
    // This doubles as a check on every poll: whatever he leads at that moment is at most two
    // prisoners with the same skin. The skin of the first one is read only after the waiting state
    // has matched, since a guard in another state may lead nobody.
    const auto waitsForSingleCell = [&] {
        const UnitFactory::Units led = guard.Criminals();
        EXPECT_LE(led.size(), 2u);
        EXPECT_TRUE(led.empty() || led.front()->Skin == led.back()->Skin);
        return guard.PolicemanSecurityState() == AIPolicemanSecurityState::WaitFreeCell &&
               led.front()->Skin == UnitSkinType::Prisoner1;
    };
    StepAside();
    Run(20);
    Police().UpgradeParam(CashierRoom1);
    ASSERT_TRUE(RunUntil(waitsForSingleCell, 200));

    // The guard is stuck with Prisoner1 followers because no CellType1 cell has room. Opening one
    // must release him without any further order.
    auto& cell = Station<BasePrisonCell>(PointType::CellType1, 1);
    cell.CompleteBuy(false);
    EXPECT_TRUE(RunUntil([&] { return cell.PrisonerCount() == 1; }));
}

TEST_F(PoliceWorkTest, NoGuardIsSentAfterAConvictOrAfterThePlayersPrisoner)
{
    // The constructor has already started a game with the plain balance, so the changed one needs
    // another Start.
    _tune = [](BalanceConfig& balance) { balance.StayPointCount = 1; };
    Start();
    OpenArea(COURT);
    AIUnit& prisoner = Await(UnitSkinType::Prisoner2, UnitState::Waiting);
    AIUnit& convict = Await(UnitSkinType::Convicted, UnitState::Waiting);
    Police().UpgradeParam(SecurityCount);
    const AIPolicemanSecurity& guard = *Units().GetAllSecurityPoliceman().front();
    // Both a prisoner and a convict are waiting when the guard is hired, and he must pick the
    // prisoner.
    ASSERT_EQ(guard.CurrentCriminal(), &prisoner);

    // A tenth of a second beside the prisoner is enough for the player to take him, which must
    // drop the guard's errand. The convict is then led off and sent to the judge, and the guard
    // must still have no errand.
    StandAt(prisoner.Object(), 0.1f);
    EXPECT_TRUE(guard.IsFree());
    convict.StartTake(Get<PlayerView>().Object());
    convict.MoveToJudge(Station(PointType::JudgePoint, 1));
    EXPECT_TRUE(guard.IsFree());
}

TEST_F(PoliceWorkTest, AnAssistantNeverHandsTheJudgeWhatHeDidNotAskFor)
{
    OpenArea(COURT);
    auto& judge = Station<JudgePoint>(PointType::JudgePoint, 1);
    Police().UpgradeParam(AssistantCount);
    const AIPolicemanAssistant& assistant = *Units().GetAllAssistantPoliceman().front();
    // Waits until the assistant is already on his way to the judge, so that the switch below comes
    // too late for him to fetch something else first.
    ASSERT_TRUE(RunUntil(
        [&] {
            return judge.CanSpendResource() &&
                   assistant.PolicemanAssistantState() == AIPolicemanAssistantState::GoToJudgeResource;
        },
        90));

    // Switches the wanted item between Res3 and Res5, so it surely differs from the one he set out
    // with. The judge can finish within the minute only if the right item is brought after all.
    judge.ItemStorage().SetStorageParamType(judge.ItemStorage().ParamType() == Res3 ? Res5 : Res3);
    EXPECT_TRUE(RunUntil([&] { return judge.PrisonerCount() == 0; }, 60));
}

TEST_F(PoliceWorkTest, AWardenCalmsTheCellsInTurn)
{
    const AIUnit& first = MakeAngry(1);
    const AIUnit& second = MakeAngry(2);
    Units().SpawnAIPoliceman(UnitType::AIPolicemanWarden);

    // The second cell must still rage at the moment the first is calmed, which shows that the
    // warden works on one cell at a time.
    ASSERT_TRUE(RunUntil([&] { return first.EmojiState() != EmotionState::Angry; }));
    EXPECT_EQ(second.EmojiState(), EmotionState::Angry);
    EXPECT_TRUE(RunUntil([&] { return second.EmojiState() != EmotionState::Angry; }));
}

TEST_F(PoliceWorkTest, AWardenWhoseCellIsCalmedForHimDoesNotCalmTheNextFromAfar)
{
    MakeAngry(1);
    const AIUnit& second = MakeAngry(2);
    auto& warden = dynamic_cast<AIPolicemanWarden&>(*Units().SpawnAIPoliceman(UnitType::AIPolicemanWarden));
    ASSERT_TRUE(RunUntil([&] { return warden.CurrentState() == AIWardenState::Progress; }));

    // Calming the cell from outside interrupts the warden in the middle of his work. The next cell
    // must be assigned at once, as no frame runs before the check.
    Station<BasePrisonCell>(PointType::CellType1, 1).CalmPrisoner();
    ASSERT_EQ(warden.AssignedCell(), &Station<BasePrisonCell>(PointType::CellType1, 2));
    const auto isCalmed = [&] { return second.EmojiState() != EmotionState::Angry; };
    // The wait also ends if the second prisoner is calmed too early, so that the assertion after
    // it catches this instead of the wait running on.
    ASSERT_TRUE(RunUntil([&] { return warden.CurrentState() == AIWardenState::Progress || isCalmed(); }));
    ASSERT_FALSE(isCalmed());

    // What he began at the first cell must not end at the second.
    Run(1.4f);
    EXPECT_FALSE(isCalmed());
    // Together with the check above, this places the end of the calming between 1.4 and 1.6
    // seconds after his work at the second cell began.
    EXPECT_TRUE(RunUntil(isCalmed, 0.2f));
}

} // namespace
} // namespace cellblock
