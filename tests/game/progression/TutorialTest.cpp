/*
 * Plays the tutorial from its start, from saved checkpoints and from single parts. A part is a row
 * of steps, each of which waits for its event or passes by itself, and flags in the save mark how
 * far the player has come. Most tests write such a save with ResumeWith, let the game start from
 * it, raise the events a player would cause, and then check the step, the arrows and the stations
 * that are shown. Purchases live in the save beside the flags, so the tutorial has to make sense
 * of any mix of the two.
 */
#include "engine/ui/Text.h"
#include "game/composition/SaveSystem.h"
#include "game/core/AppEventProvider.h"
#include "game/core/GameFlags.h"
#include "game/core/GameSystem.h"
#include "game/core/PrettyPrint.h"
#include "game/core/SceneData.h"
#include "game/core/balance/BalanceConfig.h"
#include "game/progression/GameCamera.h"
#include "game/progression/tasks/TaskSystem.h"
#include "game/progression/tutorial/TutorialScene.h"
#include "game/progression/tutorial/TutorialSystem.h"
#include "game/stations/arrivals/VIPPrisonerSpawnPoint.h"
#include "game/stations/base/BasePointView.h"
#include "game/stations/base/InteractiveView.h"
#include "game/stations/base/PointsFactory.h"
#include "game/stations/cells/BasePrisonCell.h"
#include "game/stations/cells/PrisonerSeatView.h"
#include "game/stations/rewards/RewardFactory.h"
#include "game/ui_framework/AdBaseButton.h"
#include "game/ui_framework/TargetArrow.h"
#include "game/ui_framework/TutorialArrow.h"
#include "game/ui_framework/WindowsSystem.h"
#include "game/units/UnitFactory.h"
#include "game/units/player/PlayerView.h"
#include "game/units/prisoners/AIUnit.h"
#include "game/units/staff/AIPoliceSystem.h"
#include "game/windows/RewardWindow.h"
#include "game/windows/TutorialWindow.h"
#include "game/windows/upgrades/UpgradeItemUI.h"
#include "game/windows/upgrades/UpgradePoliceWindow.h"
#include "support/GameTest.h"

namespace cellblock
{

namespace
{

using namespace testing;
using enum GameFlag;
using Step = TutorialStepAction;

// Gives the tests a tutorial that really runs and short ways to reach its state. The helpers read
// from the game that is running now, so a reference taken before ResumeWith must not be used after
// it.
class TutorialTest : public GameTest
{
protected:
    // Has to happen before Start, which is why it stands in the constructor. A test that wants a
    // game without the tutorial sets it back.
    TutorialTest() { _settings.SkipTutorial = false; }

    /// Starts from a save that has these flags and whatever the running game has bought.
    void ResumeWith(std::vector<GameFlag> flags)
    {
        // The save is built on a running game, so that the rest of its content is valid.
        if (!_game)
            Start();
        Snapshot snapshot = Get<SaveSystem>().SaveData();
        snapshot.Flags = std::move(flags);
        // Every save gets the first checkpoint, so the game resumes and does not begin with the
        // opening. A list may hold it twice.
        snapshot.Flags.push_back(TutorialSaveStep1);
        _devices.Preferences.SetString(SaveSystem::KEY, snapshot.ToText());
        // The save has to be written out before Start, because the new game reads it from there.
        _devices.Preferences.Flush();
        Start();
    }

    /// None while no part runs.
    Step Waiting() { return Get<TutorialSystem>().CurrentAction(); }
    void Raise(GameEvents event) { Get<AppEventProvider>().TriggerEvent(AppEventType::Tutorial, event); }
    void Buy(TutorialTarget target) { Get<TutorialScene>().StationAt<BasePointView>(target)->CompleteBuy(true); }
    bool IsShown(TutorialTarget target) { return Get<TutorialScene>().Find(target)->Object().IsActiveSelf(); }
    // The finger points at things in the interface, unlike TargetArrow, which points at things in
    // the scene.
    bool IsFingerShown() { return Get<SceneData>().Arrow()->Object().IsActiveSelf(); }
    UpgradePoliceWindow& Window() { return *Get<WindowsSystem>().GetWindow<UpgradePoliceWindow>(); }
    bool IsFirstAdOffered() { return Window().GetRoom1UpgradeItems()[0]->AdButton().Interactable(); }
};

TEST_F(TutorialTest, AStepEndsOnItsEventAndAllButTheFirstAreReported)
{
    Start();
    ASSERT_TRUE(RunUntil([&] { return Waiting() == Step::TakePrisoner; }));
    EXPECT_FALSE(IsShown(TutorialTarget::UpgradePrisonPoint));
    EXPECT_TRUE(Get<TargetArrow>().Target());

    // An event that belongs to another step must not move the tutorial on.
    Raise(GameEvents::BuyCell);
    EXPECT_EQ(Waiting(), Step::TakePrisoner);
    Raise(GameEvents::TakePrisoner);
    EXPECT_EQ(Waiting(), Step::MoveToCell);
    // Ends the step directly, without its event, and has to lead on in the same way.
    Get<TutorialSystem>().OnStepFinished();
    EXPECT_EQ(Waiting(), Step::ServeCriminal);

    // Other systems report too; only the tutorial's lines are kept, so that their order can be
    // compared exactly.
    std::erase_if(_analytics.Reported, [](const std::string& line) { return !line.starts_with("tutorial"); });
    EXPECT_THAT(_analytics.Reported, ElementsAre("tutorial step=level_1_room_1_part_1_step_1",
                                                 "tutorial step=level_1_room_1_part_1_step_2"));
}

TEST_F(TutorialTest, APartTakesItsRowsInTheirOrderFromTheStepAsked)
{
    _settings.SkipTutorial = true;
    _tune = [](BalanceConfig& balance) {
        // The step ids are out of order on purpose: 7, 3, 6, 5. Sorting by id would give another
        // sequence of steps.
        for (const auto& [stepId, action] :
             {std::pair{7, Step::Wait}, {3, Step::WaitDecision}, {6, Step::ShowTips}, {5, Step::OpenMoneyPopUp}})
            balance.Tutorial.push_back({.Region = 1, .PartId = 9, .StepId = stepId, .StepAction = action});
    };
    Start();
    _analytics.Reported.clear();

    // Starting from step 5 leaves out the row with id 3. The rows 7, 6 and 5 stay in the order of
    // the table, so Wait comes first, and ShowTips passes without an event.
    Get<TutorialSystem>().StartTutorial(1, 9, 5);
    EXPECT_EQ(Waiting(), Step::Wait);
    Raise(GameEvents::GivesJudgeItem);
    EXPECT_EQ(Waiting(), Step::OpenMoneyPopUp);
    Raise(GameEvents::OpenedMoneyPopUp);
    EXPECT_FALSE(Get<TutorialSystem>().IsPlaying());

    // Only the end of the step with index 1 is reported, as it finishes the part.
    std::erase_if(_analytics.Reported, [](const std::string& line) { return !line.starts_with("tutorial"); });
    EXPECT_THAT(_analytics.Reported, ElementsAre("tutorial step=level_1_room_1_part_9_step_1"));
}

TEST_F(TutorialTest, ResumesAtTheFurthestCheckpoint)
{
    // A checkpoint, the step that a game saved there resumes at, and whether the two upgrade
    // points are open by then.
    struct Case
    {
        GameFlag Checkpoint;
        Step Resumed;
        bool HasHiring;
        bool HasSkills;
    };
    // Listed in the order in which the player reaches them, which is not the order of their
    // numbers: 15 comes before 3, and 16 between 6 and 7. None means that no part runs after
    // resuming there.
    constexpr Case CASES[] = {
        {TutorialSaveStep1, Step::TakePrisonerAgain, false, false},
        {TutorialSaveStep2, Step::None, false, false},
        {TutorialSaveStep15, Step::None, false, false},
        {TutorialSaveStep3, Step::MoveToUpgradePoint, true, false},
        {TutorialSaveStep4, Step::MoveToUpgradePoint, true, false},
        {TutorialSaveStep5, Step::SpawnVipPrisonerDelay, true, false},
        {TutorialSaveStep6, Step::LookAtAggressive, true, false},
        {TutorialSaveStep16, Step::None, true, false},
        {TutorialSaveStep7, Step::GoToBuyCashier, true, false},
        {TutorialSaveStep8, Step::None, true, false},
        {TutorialSaveStep17, Step::ActivateUpgradePlayerPoint, true, true},
        {TutorialSaveStep9, Step::WaitForBuyRoom, true, true},
        {TutorialSaveStep10, Step::WaitForBuyRoom, true, true},
        {TutorialSaveStep11, Step::GoToResourcePickPoint, true, true},
        {TutorialSaveStep12, Step::WaitForCarPolicemanCome, true, true},
        {TutorialSaveStep13, Step::GoToRoom2UpgradePoint, true, true},
        {TutorialSaveStep14, Step::None, true, true},
        {TutorialSaveStep18, Step::ShowConvicted, true, true},
    };

    std::vector<GameFlag> flags;
    for (const auto& [checkpoint, resumed, hasHiring, hasSkills] : CASES)
    {
        SCOPED_TRACE(EnumName(checkpoint));
        // The flags pile up as in a real save, so each round also holds the earlier ones and the
        // furthest must win.
        flags.push_back(checkpoint);
        ResumeWith(flags);
        // Names are compared so that a failure can be read without looking up numbers.
        EXPECT_EQ(EnumName(Waiting()), EnumName(resumed));
        EXPECT_EQ(IsShown(TutorialTarget::UpgradePrisonPoint), hasHiring);
        EXPECT_EQ(IsShown(TutorialTarget::UpgradePlayerPoint), hasSkills);
    }
}

TEST_F(TutorialTest, NoStepWaitsForAPurchaseThatWasMade)
{
    ResumeWith({});
    // Bought while the tutorial is still at its start, long before any step asks for it.
    Buy(TutorialTarget::MoveToSingleCell);
    Raise(GameEvents::TakePrisoner);
    EXPECT_TRUE(Get<GameFlags>().Has(FirstTask));

    Buy(TutorialTarget::SecondRoom);
    for (const GameParamType staff :
         {GameParamType::SecurityCount, GameParamType::CashierRoom1, GameParamType::CashierRoom2})
        Get<AIPoliceSystem>().UpgradeParam(staff);

    // Each checkpoint leads to steps that ask for something already bought above. The game must
    // run through them to the flag on the right and leave no arrow and no locked button behind.
    for (const auto& [checkpoint, reached] : {std::pair{TutorialSaveStep4, NormalPrisonerSpawn},
                                              {TutorialSaveStep7, TutorialSaveStep8},
                                              {TutorialSaveStep13, TutorialFinished}})
    {
        SCOPED_TRACE(EnumName(checkpoint));
        ResumeWith({checkpoint});
        Run(6);
        EXPECT_TRUE(Get<GameFlags>().Has(reached));
        EXPECT_EQ(Waiting(), Step::None);
        EXPECT_FALSE(Get<TargetArrow>().Target());
        EXPECT_TRUE(IsFirstAdOffered());
    }

    // In the table above this checkpoint waits for the room to be bought. Here the second room is
    // already there, so the next step comes at once.
    ResumeWith({TutorialSaveStep10});
    EXPECT_EQ(Waiting(), Step::GoToResourcePickPoint);
}

TEST_F(TutorialTest, APurchaseAheadOfTheArrowEndsTheSteps)
{
    ResumeWith({TutorialSaveStep7});
    // Hired while the arrow still leads to the station, so the window that a later step waits for
    // is never opened.
    Get<AIPoliceSystem>().UpgradeParam(GameParamType::CashierRoom1);
    Run(2);
    EXPECT_TRUE(Get<GameFlags>().Has(TutorialSaveStep8));
    EXPECT_FALSE(Get<TargetArrow>().Target());
}

TEST_F(TutorialTest, TheWindowIsGivenBackWhenItsStepEndsOrIsReplaced)
{
    // The step can end by its own event or because another part takes its place. Both ways have to
    // undo what it did to the window.
    const std::function<void()> endings[] = {
        [&] { Raise(GameEvents::BuyCashier); },
        [&] { Get<TutorialSystem>().StartTutorial(1, 7, 1); },
    };
    for (const auto& ending : endings)
    {
        ResumeWith({TutorialSaveStep7});
        Run(1.1f);
        // Opening the window is what brings on the step that points at the hiring button.
        Get<WindowsSystem>().OpenWindow<UpgradePoliceWindow>({1});
        ASSERT_EQ(Waiting(), Step::BuyCashier);
        EXPECT_TRUE(IsFingerShown());
        // While the step lasts the advert button is locked, so that the player can only follow the
        // finger.
        EXPECT_FALSE(IsFirstAdOffered());

        ending();
        EXPECT_NE(Waiting(), Step::BuyCashier);
        EXPECT_FALSE(IsFingerShown());
        EXPECT_TRUE(IsFirstAdOffered());
    }
}

TEST_F(TutorialTest, AVipWhoWasLostBeforeHisCellIsFreeAgain)
{
    // The flag says that the free VIP was used up, but he had not reached a cell when the game was
    // saved. Without clearing it he could not be had for free again.
    ResumeWith({TutorialSaveStep5, FreeVIPPrisoner});
    Run(2);
    EXPECT_FALSE(Get<GameFlags>().Has(FreeVIPPrisoner));
}

TEST_F(TutorialTest, ALostVipIsReplacedByAnAngryPrisoner)
{
    Start();
    Buy(TutorialTarget::MoveToSingleCell);
    // At both checkpoints the tutorial counts on a prisoner who is not in the save, so one has to
    // be put in his place.
    for (const GameFlag checkpoint : {TutorialSaveStep6, TutorialSaveStep16})
    {
        ResumeWith({checkpoint});
        EXPECT_THAT(Get<UnitFactory>().GetAngryPrisoners(), SizeIs(1));
    }

    ResumeWith({TutorialSaveStep6});
    EXPECT_TRUE(RunUntil([&] { return Waiting() == Step::AppeasePrisoner; }));
}

TEST_F(TutorialTest, TheLedVipAndATapOnHisTaskAreShownTheCellThatTakesHim)
{
    Start();
    for (const int placeId : {1, 2})
        Get<PointsFactory>().GetPointByPlaceId(PointType::CellType1, placeId)->CompleteBuy(true);
    ResumeWith({TutorialSaveStep5});
    auto& points = Get<PointsFactory>();

    // The first single cell, where the tutorial used to send him, is taken.
    auto& first = *Get<TutorialScene>().StationAt<BasePrisonCell>(TutorialTarget::MoveToSingleCell);
    auto& second = dynamic_cast<BasePrisonCell&>(*points.GetPointByPlaceId(PointType::CellType1, 2));
    // Fills the first cell, so that it no longer takes a prisoner of this kind and the second is
    // the one left.
    Get<UnitFactory>().SpawnCellTutorialPrisoner(first.Object(), first)->TutorialMoveToCell(first);
    ASSERT_FALSE(first.Takes(UnitSkinType::Prisoner1));

    const auto& spot = *Get<TutorialScene>().StationAt<VIPPrisonerSpawnPoint>(TutorialTarget::VipSpawnPoint);
    ASSERT_TRUE(RunUntil([&] { return spot.WaitingUnit() != nullptr; }));
    // The officer is put into the VIP's zone, and the second that follows gives the offer time to
    // open.
    Get<PlayerView>().SetPosition(OnFloor(spot.Zone().Object().Position()));
    Run(1);
    Get<WindowsSystem>().GetWindow<RewardWindow>()->GetAdReward();
    ASSERT_TRUE(RunUntil([&] { return Waiting() == Step::MoveVipToCell; }, 2));
    EXPECT_EQ(Get<TargetArrow>().Target(), &second.EntryZone().Object());

    // The task card leads to the same cell, not back to the spot where VIPs wait.
    RunUntil([&] { return !Get<GameCamera>().IsMoving(); });
    Get<TargetArrow>().Hide();
    Get<TargetArrow>().Clear();
    // Taken from the game's own balance, which must contain such a task, since the result is used
    // without a check.
    const TaskConfig& lockUpVip =
        *std::ranges::find(Get<BalanceConfig>().Tasks, GameEvents::VipInCell, &TaskConfig::TaskType);
    // The task is given no target points, so the way to the cell has to come from the VIP who is
    // being led.
    Get<TaskSystem>().FollowTask(
        *std::make_shared<GameTask>(lockUpVip, std::span<TaskTargetPoint* const>(), Get<PrettyPrint>()));
    EXPECT_EQ(Get<TargetArrow>().Target(), &second.EntryZone().Object());
    EXPECT_TRUE(Get<GameCamera>().IsMoving());

    // The arrows follow a change of cell while he is led.
    Get<UnitFactory>().SpawnCellTutorialPrisoner(second.Object(), second)->TutorialMoveToCell(second);
    // The second cell has just been filled and a seat in the first is free again, so the target
    // must change back.
    first.Seats().front()->SetFree(true);
    Run(1.1f);
    EXPECT_EQ(Get<TargetArrow>().Target(), &first.EntryZone().Object());
}

TEST_F(TutorialTest, TheFirstCaseComesBackOnlyUntilItIsTaken)
{
    // The case itself is not in the save; the checkpoint brings it back on each start until the
    // flag says it was taken.
    ResumeWith({TutorialSaveStep15});
    EXPECT_THAT(Get<RewardFactory>().Cases(), SizeIs(1));
    ResumeWith({TutorialSaveStep15, FreeRewardedCase});
    EXPECT_THAT(Get<RewardFactory>().Cases(), IsEmpty());
}

TEST_F(TutorialTest, TheWaitForTheFirstCaseSaysWhatBringsIt)
{
    ResumeWith({TutorialSaveStep2});
    // The checkpoint alone leaves no part running, so the one that waits for the case is started
    // by hand.
    Get<TutorialSystem>().StartTutorial(1, 2, 1);
    Run(0.1f);
    ASSERT_EQ(Waiting(), Step::WaitingRewardCase);
    const auto& hint = *Get<WindowsSystem>().GetWindow<TutorialWindow>();
    EXPECT_TRUE(hint.Object().IsActiveSelf());
    EXPECT_EQ(hint.Object().Find("Window/Tip")->GetComponent<Text>()->GetText(),
              "The next bail brings a briefcase.<br>Lock up a prisoner, take his bail");

    // The hint belongs to the step and has to disappear together with it.
    Raise(GameEvents::WaitingRewardCase);
    Run(0.1f);
    EXPECT_NE(Waiting(), Step::WaitingRewardCase);
    EXPECT_FALSE(hint.Object().IsActiveSelf());
}

TEST_F(TutorialTest, TheCourtsPartHidesItsRoomAndGivesItBack)
{
    // Each step with the event that ends it. The names do not always match: GiveItemToJudge ends
    // on Wait, and the step Wait on GivesJudgeItem.
    constexpr std::pair<Step, GameEvents> STEPS[] = {
        {Step::TakeConvicted, GameEvents::TakeConvicted},    {Step::MoveToJudge, GameEvents::CameToJudge},
        {Step::WaitDecision, GameEvents::GotDecision},       {Step::MoveToGenerator, GameEvents::GotJudgeItem},
        {Step::GiveItemToJudge, GameEvents::Wait},           {Step::Wait, GameEvents::GivesJudgeItem},
        {Step::MoveToCashRegister, GameEvents::ServedRoom3},
    };
    ResumeWith({TutorialSaveStep14, TutorialSaveStep18});
    EXPECT_FALSE(IsShown(TutorialTarget::Generator1) || IsShown(TutorialTarget::Room3Objects));
    // The opening look ends by itself, without an event.
    ASSERT_TRUE(RunUntil([&] { return Waiting() != Step::ShowConvicted; }));

    for (const auto& [step, ending] : STEPS)
    {
        ASSERT_EQ(EnumName(Waiting()), EnumName(step));
        Raise(ending);
    }
    // The part hid these at its start, so the end of its last step has to show them again.
    EXPECT_TRUE(IsShown(TutorialTarget::Generator1) && IsShown(TutorialTarget::Room3Objects));
    EXPECT_TRUE(Get<GameFlags>().Has(TutorialFinished));
    EXPECT_FALSE(Get<TargetArrow>().Target());
}

TEST_F(TutorialTest, TheFirstTimerEndsOnceWhenThereIsMoneyEnough)
{
    _tune = [](BalanceConfig& balance) {
        // The timer runs out after a second, but its end is held back until the player owns 1000.
        balance.CaseTimer = 1;
        balance.MoneyCountBeforBuyCop = 1000;
    };
    Start();
    int ends = 0;
    Get<AppEventProvider>().TutorialChannel.Add(
        [&](GameEvents event, EventArgs) { ends += event == GameEvents::TutorialTimerEnd; });
    Get<TutorialSystem>().PlayFirstTimer();
    Run(1.1f);
    EXPECT_EQ(ends, 0);

    Get<GameSystem>().Soft().Change(1000);
    // Money changes once more above the limit, which must not end the timer a second time.
    Get<GameSystem>().Soft().Change(1);
    EXPECT_EQ(ends, 1);
}

} // namespace

} // namespace cellblock
