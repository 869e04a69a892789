/*
 * Drives the HUD and the windows opened from it, and compares labels, visible objects and money
 * with the state of the game behind them. Tests change the game through its systems or by taps,
 * then run time so that animations and delayed claims can finish. Many checks sit at chosen
 * moments of such an animation, so the lengths of the runs are part of what is tested. The systems
 * are often ahead of the display: a rank counts as reached before its badge has landed.
 */
#include "game/core/ObjectTemplates.h"
#include "game/core/balance/BalanceConfig.h"
#include "game/progression/RankSystem.h"
#include "game/progression/SWATMissionData.h"
#include "game/progression/SWATMissionsSystem.h"
#include "game/progression/tasks/TaskSystem.h"
#include "game/ui_framework/BaseButton.h"
#include "game/ui_framework/RequireProgressItem.h"
#include "game/ui_framework/TutorialArrow.h"
#include "game/windows/hud/GameWindow.h"
#include "game/windows/skills/SkillsWindow.h"
#include "game/windows/swat/SwatWindow.h"
#include "game/windows/tasks/TaskHudButton.h"
#include "game/windows/tasks/TaskListItem.h"
#include "game/windows/tasks/TaskListWindow.h"
#include "support/InterfaceTest.h"

namespace cellblock
{
namespace
{

class HudTest : public InterfaceTest
{
protected:
    // Each test in this fixture begins with FirstTask set, on top of what the base fixture
    // prepares.
    void SetUp() override
    {
        InterfaceTest::SetUp();
        Get<GameFlags>().Set(GameFlag::FirstTask);
    }

    GameWindow& Hud() { return Window<GameWindow>(); }
    // Asks the system anew on each call, so after a claim it returns the next task. Values of the
    // old task have to be read before it is completed.
    GameTask& Task() { return *Get<TaskSystem>().GetTaskForUI(); }
    TutorialArrow& Finger() { return *Get<SceneData>().Arrow(); }
};

TEST_F(HudTest, SoftCounterDropsTheFractionAndATapOnItGivesNothing)
{
    // Rounding would show 1234568, so the expected text proves that the fraction is cut off. The
    // tap comes before the check, and any gift from it would change the number.
    SetMoney(1234567.9f);
    TapOn(Child(Hud(), "Safe/Soft"));
    EXPECT_EQ(Label(Hud(), "Safe/Soft/Label"), "1234567");
}

TEST_F(HudTest, RankUpEndsWithTheNewRankAndAnEmptyBar)
{
    auto& ranks = Get<RankSystem>();
    Get<GameSystem>().AddExp(ranks.GetTargetExp());
    // Two seconds in, the badge is showing while the label still has the old rank. The number
    // changes only after the second run.
    Run(2);
    EXPECT_EQ(Label(Hud(), "Safe/Rank/Label"), "1");
    EXPECT_TRUE(Child(Hud(), "Badge").IsActiveSelf());

    Run(2.5f);
    EXPECT_EQ(Label(Hud(), "Safe/Rank/Label"), "2");
    // The target is read after the rank up, so it is the one of the new rank.
    EXPECT_EQ(Label(Hud(), "Safe/Exp/Label"), "0/" + std::to_string(ranks.GetTargetExp()));
    EXPECT_FALSE(Child(Hud(), "Overlay").IsActiveSelf());
}

TEST_F(HudTest, EachOfTwoQuickRankUpsLandsItsOwnNumber)
{
    auto& ranks = Get<RankSystem>();
    Get<GameSystem>().AddExp(ranks.GetTargetExp());
    // The system reaches rank 2 within 1.6 seconds, so the second portion of experience is added
    // while the first badge is still under way.
    Run(1.6f);
    ASSERT_EQ(ranks.GetCurrentRank(), 2);
    Get<GameSystem>().AddExp(ranks.GetTargetExp());
    Run(1.6f);
    ASSERT_EQ(ranks.GetCurrentRank(), 3);

    // The first badge has landed by now, the second is still on its way.
    Run(1);
    EXPECT_EQ(Label(Hud(), "Safe/Rank/Label"), "2");
    Run(2.5f);
    EXPECT_EQ(Label(Hud(), "Safe/Rank/Label"), "3");
    EXPECT_FALSE(Child(Hud(), "Overlay").IsActiveSelf());
}

TEST_F(HudTest, TaskPaysOnceHoweverOftenItIsRedrawn)
{
    // The sum is fixed before the task is completed, since the reward of the next task may differ.
    const float expected = Money() + Task().GetRewardCount();
    Task().Complete();
    Get<WindowsSystem>().OpenWindow<TaskListWindow>();
    // Eight redraws spread over 3.2 seconds hit the card at different points of its claim. None of
    // them may pay again or leave the card at a wrong scale.
    for (int i = 0; i < 8; ++i)
    {
        Hud().TaskItem().Redraw();
        Run(0.4f);
    }
    EXPECT_EQ(Money(), expected);
    EXPECT_EQ(Task().ID(), 2);
    EXPECT_EQ(Label(Hud().TaskItem(), "Card/Text"), Task().GetTaskText());
    EXPECT_EQ(Hud().TaskItem().Object().LocalScale(), Vec3(1));
}

TEST_F(HudTest, ClaimWaitsForAPendingRankUp)
{
    const int exp = Task().Config().Exp;
    Get<GameSystem>().AddExp(Get<RankSystem>().GetTargetExp());
    Task().Complete();
    Run(5);
    EXPECT_EQ(Get<RankSystem>().GetCurrentRank(), 2);
    // The bar holds exactly the task's experience, so it was added after the rank up and not used
    // up by it.
    EXPECT_EQ(Get<RankSystem>().GetCurrentExp(), exp);
    EXPECT_EQ(Task().ID(), 2);
}

TEST_F(HudTest, FingerVisitsAnUntouchedTaskButIsNotTakenFromTheTutorial)
{
    // The tap starts the waiting time afresh. The finger is still hidden after 9 seconds, visible
    // after 10 and hidden again after 15.
    TapOn(Hud().TaskItem().GetButton());
    Run(9);
    EXPECT_FALSE(Finger().Object().IsActiveSelf());
    Run(1);
    EXPECT_TRUE(Finger().Object().IsActiveSelf());
    Run(5);
    EXPECT_FALSE(Finger().Object().IsActiveSelf());

    Run(10);
    auto& window = Open<SkillsWindow>();
    Finger().Show(window.UiRect());
    // Sixteen seconds outlast a full wait of 10 and a showing of 5, so the HUD had time to take
    // the finger or to hide it, and must have done neither.
    Run(16);
    EXPECT_TRUE(Finger().Object().IsActiveSelf());
    EXPECT_EQ(Finger().Object().Parent(), &window.Object());
}

TEST_F(HudTest, SwatMissionIsShownAndCollectedOnlyWhenComplete)
{
    auto& missions = Get<SWATMissionsSystem>();
    Get<GameFlags>().Set(GameFlag::VisitorsUnlocked);
    Run(Get<BalanceConfig>().SwatMissionSettings.MissionInterval + 1);
    ASSERT_NE(missions.CurrentMission(), nullptr);
    const int needed = missions.CurrentMission()->Resources.front()->Count;
    // Taken while the mission exists, as collecting the reward may end it.
    const float expected = Money() + static_cast<float>(missions.CurrentMission()->RewardAmount);

    missions.CarArrived();
    TapOn(Child(Hud(), "Safe/Swat"));
    auto& window = Window<SwatWindow>();
    // One item is progress but not completion, so the mission must need more than one. Tapping
    // collect now has to leave the window open.
    missions.UpdateProgress(GameParamType::Res1, 1);
    TapOn(window.CollectButton());
    ASSERT_TRUE(window.IsOpened());
    EXPECT_EQ(Label(window, "Window/Sheet/Items/First/Bar/Label"), "1/" + std::to_string(needed));

    missions.MissionComplete();
    TapOn(window.CollectButton());
    EXPECT_EQ(Money(), expected);
    EXPECT_TRUE(window.IsClosed());
    EXPECT_FALSE(Child(Hud(), "Safe/Swat").IsActiveSelf());
}

TEST_F(HudTest, SwatWindowShowsARowForEachRequirementOfTheLatestMission)
{
    const auto missionNeeding = [](int requirements) {
        auto mission = std::make_shared<SWATMissionData>();
        // Builds missions with as many requirements as wanted, so the number of rows does not
        // depend on which mission the game would pick.
        for (int i = 0; i < requirements; ++i)
            mission->Resources.push_back(std::make_shared<RequireProgressItem>(GameParamType::Res1, 2));
        return mission;
    };
    const auto shownRows = [this] {
        std::vector<bool> shown;
        for (const char* row : {"First", "Second", "Third"})
            shown.push_back(Child(Window<SwatWindow>(), std::string("Window/Sheet/Items/") + row).IsActiveSelf());
        return shown;
    };
    auto& missions = Get<SWATMissionsSystem>();

    const auto small = missionNeeding(1);
    // Raises the event directly instead of waiting for a mission. The mission is kept in a local
    // variable, so it lives on while the window shows its rows.
    missions.MissionCreated.Raise(*small);
    EXPECT_THAT(shownRows(), testing::ElementsAre(true, false, false));

    // Going from one requirement to three shows that rows hidden for the earlier mission come
    // back.
    const auto large = missionNeeding(3);
    missions.MissionCreated.Raise(*large);
    EXPECT_THAT(shownRows(), testing::ElementsAre(true, true, true));
}

TEST_F(HudTest, TaskListShowsTheCurrentTasksInTheirRows)
{
    const auto& tasks = Get<TaskSystem>().Tasks();
    ASSERT_FALSE(tasks.empty());

    const auto& window = Open<TaskListWindow>();
    const char* rows[] = {"First", "Second", "Third"};
    for (std::size_t i = 0; i < std::size(rows); ++i)
    {
        SCOPED_TRACE(rows[i]);
        const SceneObject& row = Child(window, std::string("Window/Sheet/") + rows[i]);
        // Rows beyond the number of tasks must be hidden, and the text is compared only where a
        // task exists for the row.
        ASSERT_EQ(row.IsActiveSelf(), i < tasks.size());
        if (i < tasks.size())
        {
            EXPECT_EQ(Label(*row.GetComponent<TaskListItem>(), "Card/Text"), tasks[i]->GetTaskText());
        }
    }
    EXPECT_EQ(Label(window, "Window/Sheet/Bar/Label"), "0/" + std::to_string(tasks.size()));
}

TEST_F(HudTest, TaskButtonShowsAPercentage)
{
    auto& button = *Get<ObjectTemplates>().CopyTemplate<TaskHudButton>(Hud().Object());
    button.Init(Get<WindowsSystem>());
    // With a need of 10 this adds 5 and gives 50%. The count of the first task has to halve evenly
    // for the label to match.
    Task().Increment(Task().NeedCount() / 2);
    // The event is raised by hand, so the button redraws without waiting for the task system.
    Get<TaskSystem>().UpdateEvent.Raise();
    EXPECT_EQ(Label(button, "Bar/Label"), "50%");
}

} // namespace
} // namespace cellblock
