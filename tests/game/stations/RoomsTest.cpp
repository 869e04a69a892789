/*
 * Plays the level's stations from the player's side and checks what each leaves behind: units,
 * items, orders and money. A test sets its balance or content changes first, then starts the
 * level, opens the area it needs and fetches its stations. From there it moves the player with
 * StandAt, which also lets game time pass, and compares counters and states afterwards. Nothing is
 * triggered by a click, so the seconds given to each stand and the order of the stands decide what
 * happens.
 */
#include "engine/ui/Text.h"
#include "game/core/GameParamFactory.h"
#include "game/core/SceneData.h"
#include "game/core/balance/BalanceConfig.h"
#include "game/progression/SWATMissionsSystem.h"
#include "game/stations/StationTest.h"
#include "game/stations/base/InteractiveView.h"
#include "game/stations/cells/BasePrisonCell.h"
#include "game/stations/court/JudgePoint.h"
#include "game/stations/garage/PoliceCarPoint.h"
#include "game/stations/garage/PoliceCarView.h"
#include "game/stations/garage/SWATPoint.h"
#include "game/stations/items/PointStorageView.h"
#include "game/stations/registers/AIUnitStayPoint.h"
#include "game/stations/registers/CashRegisterPoint.h"
#include "game/stations/rewards/RewardPoint.h"
#include "game/stations/visitors/VisitorPoint.h"
#include "game/ui_framework/Bubble.h"
#include "game/units/staff/AICarPoliceman.h"

namespace cellblock
{

namespace
{

class RoomsTest : public StationTest
{
protected:
    /// Opens the court, leads its first convict to the first judge and waits until the judge asks for his exhibit.
    std::pair<JudgePoint&, const AIUnit&> ConvictBeforeTheJudge()
    {
        Start();
        OpenArea(COURT);
        auto& judge = Station<JudgePoint>(PointType::JudgePoint, 1);
        const AIUnit& convict = Await(UnitSkinType::Convicted, UnitState::Waiting);
        // Standing by the waiting convict makes him follow, so this has to come before the walk to
        // the judge.
        StandAt(convict.Object(), 0.2f);
        StandAt(judge.Object(), 30);
        // This function returns a value, so a fatal ASSERT cannot be used here. A failure is only
        // recorded and the run goes on, which is why callers assert the same condition again
        // before relying on it.
        EXPECT_TRUE(judge.CanSpendResource());
        return {judge, convict};
    }
};

TEST_F(RoomsTest, APrisonerIsLockedUpServedOnceAndPays)
{
    _tune = [](BalanceConfig& balance) { balance.LivingDelay = 3; }; // He lingers through several turns of serving.
    Start();
    // Counting begins with this call, so it has to precede the serving. The listener shares
    // ownership of the counter, which keeps the number valid on both sides.
    const auto served = CountTaskEvents(GameEvents::ServeCriminal);
    auto& cell = Station<BasePrisonCell>(PointType::CellType2, 1);
    auto& desk = Station<CashRegisterPoint>(PointType::CashRegister);

    const AIUnit& prisoner = Await(UnitSkinType::Prisoner2, UnitState::Waiting);
    StandAt(prisoner.Object(), 0.2f);
    StandAt(cell.EntryZone().Object(), 0.2f);
    EXPECT_EQ(cell.PrisonerCount(), 1);

    // Zero seconds only puts the player at the desk; the wait below then runs the game while he
    // stays there.
    StandAt(desk.ServiceZone().Object(), 0);
    ASSERT_TRUE(RunUntil([&] { return prisoner.State() == UnitState::Leaving; }));
    Run(1);
    // Several turns of serving still make one served prisoner, so the event must not be raised
    // once per turn.
    EXPECT_EQ(*served, 1);
    EXPECT_EQ(cell.PrisonerCount(), 0);
    EXPECT_EQ(desk.CashCount(), prisoner.SoftCount());
    EXPECT_EQ(prisoner.OnReplace.Count(), 0);
}

TEST_F(RoomsTest, ACellTakesOnlyTheKindItAcceptsAndSaysWhyItRefusesWhileHeStandsThere)
{
    Start();
    auto& single = Station<BasePrisonCell>(PointType::CellType1, 1);
    single.CompleteBuy(true);
    // Gives the words of the first bubble that has them switched on, or an empty string when none
    // has, so comparing with "" checks that no refusal is on show.
    const auto shownText = [&] {
        for (const Bubble* bubble : Get<SceneData>().WorldSpaceCanvas()->GetComponentsInChildren<Bubble>())
        {
            if (bubble->Object().Find("Plane/Body/Words")->IsActiveSelf())
                return bubble->Object().Find("Plane/Body/Words/Label")->GetComponent<Text>()->GetText();
        }
        return std::string();
    };
    // The skin is changed only once he follows, because Await looks units up by their skin. The
    // cell then judges him by the new one.
    const auto leadTo = [&](AIUnit& prisoner, UnitSkinType skin) {
        StandAt(prisoner.Object(), 0.2f);
        prisoner.Skin = skin;
        StandAt(single.EntryZone().Object(), 0.2f);
    };

    AIUnit& first = Await(UnitSkinType::Prisoner2, UnitState::Waiting);
    leadTo(first, UnitSkinType::Prisoner2);
    EXPECT_EQ(first.State(), UnitState::Following);
    EXPECT_EQ(single.PrisonerCount(), 0);
    EXPECT_EQ(single.ShownRefusal(), CellRefusal::NotHisKind);
    EXPECT_EQ(shownText(), "Not his cell:<br>look for his sign");

    // Leaving the entry must clear the words, though the refused prisoner is still in tow. The
    // same man is then given the accepted skin and the count goes from 0 to 1.
    StepAside();
    EXPECT_EQ(shownText(), "");
    first.Skin = UnitSkinType::Prisoner1;
    StandAt(single.EntryZone().Object(), 0.2f);
    EXPECT_EQ(single.PrisonerCount(), 1);
    EXPECT_EQ(single.ShownRefusal(), CellRefusal::None);

    // This one is of the accepted kind, so the one prisoner already inside is what gets him
    // refused.
    leadTo(Await(UnitSkinType::Prisoner2, UnitState::Waiting), UnitSkinType::Prisoner1);
    EXPECT_EQ(single.ShownRefusal(), CellRefusal::Full);
    EXPECT_EQ(shownText(), "This cell is full");
    StepAside();
    EXPECT_EQ(single.ShownRefusal(), CellRefusal::None);
    EXPECT_EQ(shownText(), "");
}

TEST_F(RoomsTest, ARestoredCarPointPostsOneOrderForEachTrip)
{
    Start();
    OpenArea(GARAGE);
    const float angryCap = Get<GameParamFactory>().GetParamValue<GameSystem>(GameParamType::AggressiveCount);
    SaveAndRestart();
    EXPECT_EQ(Get<GameParamFactory>().GetParamValue<GameSystem>(GameParamType::AggressiveCount), angryCap);

    // Stations and listeners are fetched after the restart, so that they belong to the restored
    // level.
    auto& car = Station<PoliceCarPoint>(PointType::PoliceCarPoint, 1);
    auto& desk = Station<CashRegisterPoint>(PointType::CashRegister, 1);
    const auto served = CountTaskEvents(GameEvents::ServeCriminal);
    int posted = 0;
    car.CycleComplete.Add([&posted](PoliceCarPoint&) { ++posted; });

    // A copy, since the car's order is gone after the delivery while its type is still needed for
    // the count.
    const RequireItem order = car.Order().at(0);
    // One more than ordered: for an order of 3 he carries 4, and the 1 left shows that the car
    // takes no more than it asked for.
    Carry(order.Type, order.Count + 1);
    StandAt(car.Object(), 2);
    EXPECT_FALSE(car.HasOrder());
    EXPECT_EQ(Items().GetItemCountFromPlayer(order.Type), 1);

    StandAt(desk.ServiceZone().Object(), 20);
    EXPECT_EQ(posted, 1);
    EXPECT_EQ(*served, 1);
}

TEST_F(RoomsTest, OneSwatMissionRunsOutAndTheNextPaysOnce)
{
    _tune = [](BalanceConfig& balance) { balance.SwatMissionSettings = {1, 20, 2, 2, 100, 100}; };
    Start();
    OpenArea(GARAGE);
    Soft().SetValue(0);
    auto& bay = Station<SWATPoint>(PointType::SWAT);
    // The states are awaited in turn: a mission comes, runs out undelivered, and the next one
    // comes. The balance, set to 0 before, must still be 0 after that.
    for (const PointState state : {PointState::Available, PointState::NotAvailable, PointState::Available})
        ASSERT_TRUE(RunUntil([&] { return bay.State() == state; }));
    EXPECT_EQ(Soft().Value(), 0);

    for (const RequireItem& wanted : bay.Order())
        Carry(wanted.Type, wanted.Count);
    StandAt(bay.Object(), 13);
    EXPECT_FALSE(Get<PlayerView>().IsPlayerEnter()) << "a delivery is no payment";
    // Delivery alone pays nothing; the reward is collected here. Starting from 0, exactly 100
    // means one payment, where a second would give 200.
    Get<SWATMissionsSystem>().GetReward();
    EXPECT_EQ(Soft().Value(), 100);
}

TEST_F(RoomsTest, ABayThatIsNotBoughtIgnoresMissions)
{
    const std::string file = "templates/stations/swat_bay.json";
    std::string text = OwnContent().ReadFile(file);
    const std::string_view bought = R"("IsEnableOnStart": true)";
    // Without this check a changed template would make the replace below throw std::out_of_range,
    // as find would return npos.
    ASSERT_NE(text.find(bought), std::string::npos);
    OwnContent().Override(file, text.replace(text.find(bought), bought.size(), R"("IsEnableOnStart": false)"));
    _tune = [](BalanceConfig& balance) { balance.SwatMissionSettings = {1, 20, 2, 2, 100, 100}; };
    Start();
    OpenArea(GARAGE);

    auto& bay = Station<SWATPoint>(PointType::SWAT);
    const Vec3 parked = bay.Car().Object().Position();
    // A mission has to be running first, or the bay would stay idle for want of one and the checks
    // below would prove nothing.
    ASSERT_TRUE(RunUntil([&] { return Get<SWATMissionsSystem>().CurrentMission() != nullptr; }));
    Run(10);
    EXPECT_EQ(bay.State(), PointState::NotAvailable);
    EXPECT_EQ(bay.Car().Object().Position(), parked);
    EXPECT_TRUE(bay.Order().empty());
}

TEST_F(RoomsTest, TheJudgeWaitsForHisExhibitAndThenGivesAVerdict)
{
    auto [judge, convict] = ConvictBeforeTheJudge();
    ASSERT_TRUE(judge.CanSpendResource());
    // Tried before anything is carried: the judge wants the exhibit, yet must refuse a player who
    // has none.
    EXPECT_FALSE(judge.PlaceItem(Get<PlayerView>(), judge.ItemStorage().ParamType())) << "empty hands";

    Carry(judge.ItemStorage().ParamType(), 1);
    StandAt(judge.ItemZone().Object(), 8);
    EXPECT_NE(convict.ConvictedUnitType(), ConvictedType::None);
    EXPECT_EQ(judge.PrisonerCount(), 0);
    EXPECT_EQ(convict.OnJudgement.Count(), 0);
}

// The player comes back to the dock with a prisoner in tow just after a verdict, which leaves the bench without a
// current convict; the one who was judged must still leave the judge behind, or the next bench to judge him would
// knock both gavels.
TEST_F(RoomsTest, AJudgedConvictIsLetGoEvenIfTheBenchHasForgottenHim)
{
    auto [judge, convict] = ConvictBeforeTheJudge();
    ASSERT_TRUE(judge.CanSpendResource());
    const AIUnit& prisoner = Await(UnitSkinType::Prisoner2, UnitState::Waiting);
    StandAt(prisoner.Object(), 0.2f);
    ASSERT_EQ(prisoner.State(), UnitState::Following);

    Carry(judge.ItemStorage().ParamType(), 1);
    // No time is spent here, so that the wait below ends as soon as the bench is empty and the
    // return to the dock falls right after the verdict.
    StandAt(judge.ItemZone().Object(), 0);
    ASSERT_TRUE(RunUntil([&] { return judge.PrisonerCount() == 0; }));
    StandAt(judge.Object(), 0.1f);
    Run(8);
    EXPECT_NE(convict.ConvictedUnitType(), ConvictedType::None);
    EXPECT_EQ(convict.OnJudgement.Count(), 0);
    EXPECT_EQ(convict.OnAdjudication.Count(), 0);
}

TEST_F(RoomsTest, AVisitorTakesOnlyWhatHeOrdered)
{
    Start();
    OpenArea(VISITORS);
    auto& counter = Station<VisitorPoint>(PointType::VisitorPoint, 1);
    const AIUnit& visitor = Await(UnitSkinType::Visitor, UnitState::VisitorSeat);
    const GameParamType wanted = counter.CurrentNeedRes();

    // Picks the wrong item whichever is wanted: Res7 when he wants Res6, otherwise Res6.
    Carry(wanted == GameParamType::Res6 ? GameParamType::Res7 : GameParamType::Res6, 1);
    StandAt(counter.Object(), 0.5f);
    EXPECT_TRUE(counter.HasOrder());

    StepAside();
    Carry(wanted, 1);
    StandAt(counter.Object(), 0.5f);
    EXPECT_EQ(visitor.State(), UnitState::Register);
    // The player held two items, the wrong one from before and the wanted one; a single one left
    // means the visitor took just his own.
    EXPECT_EQ(Items().GetItemCountFromPlayer(GameParamType::None), 1);
}

TEST_F(RoomsTest, ARewardPointPaysWhatItHasGathered)
{
    Start();
    auto& safe = Station<RewardPoint>(PointType::RewardPoint, 1);
    safe.CompleteBuy(true);
    // The wait needs the reward to be exactly 14 at some check, so a gathering step that jumps
    // past 14 would make it fail.
    ASSERT_TRUE(RunUntil([&] { return safe.CurrentReward() == 14; }));
    // Cleared only after the wait, so that the balance shows the claim alone.
    Soft().SetValue(0);
    StandAt(safe.ClaimZone().Object(), 1);
    EXPECT_EQ(Soft().Value(), 14);
}

} // namespace

} // namespace cellblock
