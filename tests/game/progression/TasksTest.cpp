/*
 * Plays through short lists of tasks and checks counting, claiming, restarting and the way shown
 * to a target. StartWith puts the tasks into the balance and starts the game, Raise stands in for
 * what the player does, and Current gives the task on show. After a task is completed the game
 * needs a few seconds to pay it and move on, so most tests let time pass before they look at the
 * next one.
 */
#include "game/core/AppEventProvider.h"
#include "game/core/GameSystem.h"
#include "game/core/balance/BalanceConfig.h"
#include "game/progression/GameCamera.h"
#include "game/progression/RankSystem.h"
#include "game/progression/tasks/TaskSystem.h"
#include "game/stations/base/BasePointView.h"
#include "game/stations/base/PointsFactory.h"
#include "game/ui_framework/TargetArrow.h"
#include "support/GameTest.h"

namespace cellblock
{

namespace
{

using namespace testing;

class TasksTest : public GameTest
{
protected:
    /// Each task pays 100, unless it is unpaid, and gives 10 of experience.
    void StartWith(std::vector<TaskConfig> tasks, bool isPaid = true)
    {
        for (TaskConfig& task : tasks)
        {
            task.Region = 1;
            if (isPaid)
                task.Reward = {GameParamType::Soft, 0, 100};
            task.Exp = 10;
        }
        // The list is captured by value because the function is kept in the fixture and outlives
        // this call.
        _tune = [tasks](BalanceConfig& balance) {
            balance.StartSoft = 0;
            balance.Ranks = {{1, 50}, {2, 50}};
            balance.Tasks = tasks;
            // Numbers the tasks by their place in the list, so the first has id 1.
            balance.SetTasksAutoNumber();
        };
        Start();
    }

    void Raise(GameEvents event, EventArgs args = {})
    {
        Get<AppEventProvider>().TriggerEvent(AppEventType::Tasks, event, args);
    }
    // Must not be called once the last task is claimed, as there is no task to refer to then.
    GameTask& Current() { return *Get<TaskSystem>().GetTaskForUI(); }
    float Soft() { return Get<GameSystem>().Soft().Value(); }

    // Each %1 stands for the action count, so both become 5.
    const TaskConfig _lockUp{.TaskType = GameEvents::PutPrisoner, .ActionCount = 5, .TaskText = "Lock up %1, all %1"};
};

TEST_F(TasksTest, CountsAcrossARestartAndMovesOn)
{
    StartWith({_lockUp, _lockUp});
    EXPECT_EQ(Current().GetTaskText(), "Lock up 5, all 5");
    Raise(GameEvents::PutPrisoner, {3});
    // An event of another kind must leave the count alone.
    Raise(GameEvents::ServeCriminal);
    SaveAndRestart();
    EXPECT_EQ(Current().CurrentCount(), 3);

    // 3 + 4 would be 7, but the count stops at the 5 asked for.
    Raise(GameEvents::PutPrisoner, {4});
    EXPECT_EQ(Current().CurrentCount(), 5);
    Run(3);
    EXPECT_EQ(Current().ID(), 2);
    EXPECT_EQ(Soft(), 100);
    EXPECT_THAT(_analytics.Reported, Contains("task id=1"));
}

TEST_F(TasksTest, APurchaseCountsOnlyIfItIsTheOneAskedFor)
{
    // Var1 names the place: the first task wants the second cell, and the next one the first cell.
    StartWith({{.TaskType = GameEvents::BuyPoint, .PointType = PointType::CellType1, .ActionCount = 1, .Var1 = "2"},
               {.TaskType = GameEvents::BuyPoint, .PointType = PointType::CellType1, .ActionCount = 1, .Var1 = "1"},
               {.TaskType = GameEvents::BuyUpgrade, .ParamType = GameParamType::PlayerSpeed, .ActionCount = 1}});
    // Right type but wrong place, then right place but wrong type: neither completes the task.
    Get<PointsFactory>().GetPointByPlaceId(PointType::CellType1, 1)->CompleteBuy(true);
    Raise(GameEvents::BuyPoint, {PointType::CellType2, 2});
    EXPECT_FALSE(Current().IsCompleted());

    // The second task was met before it began.
    Raise(GameEvents::BuyPoint, {PointType::CellType1, 2});
    Run(6);
    ASSERT_EQ(Current().ID(), 3);

    Raise(GameEvents::BuyUpgrade, {GameParamType::ItemCapacity});
    EXPECT_FALSE(Current().IsCompleted());
    Raise(GameEvents::BuyUpgrade, {GameParamType::PlayerSpeed});
    EXPECT_TRUE(Current().IsCompleted());
}

TEST_F(TasksTest, PaysOnceWheneverTheGameIsRestarted)
{
    // The restart falls at different moments between completing the task and moving on. Whichever
    // it is, the reward of 100 and the 10 of experience must arrive exactly once.
    for (const float seconds : {0.1f, 0.7f, 1.9f, 2.2f})
    {
        // A store of its own: an emptied one would give way to the game that was in it before.
        _devices = {};
        StartWith({_lockUp, _lockUp, _lockUp});
        Raise(GameEvents::PutPrisoner, {5});
        Run(seconds);
        SaveAndRestart();
        Run(4);

        EXPECT_EQ(Soft(), 100) << seconds;
        EXPECT_EQ(Get<RankSystem>().GetCurrentExp(), 10) << seconds;
        EXPECT_EQ(Current().ID(), 2) << seconds;
    }
}

TEST_F(TasksTest, ATaskWithoutARewardShowsAndPaysNone)
{
    StartWith({_lockUp, _lockUp}, false);
    EXPECT_EQ(Current().GetRewardIcon(), "");
    EXPECT_EQ(Current().GetRewardImageStr(), "");
    EXPECT_EQ(Current().GetRewardCount(), 0);

    Raise(GameEvents::PutPrisoner, {5});
    Run(3);
    EXPECT_EQ(Current().ID(), 2);
    EXPECT_EQ(Soft(), 0);
    EXPECT_EQ(Get<RankSystem>().GetCurrentExp(), 10);
}

TEST_F(TasksTest, AClaimWaitsForAPendingRankUp)
{
    StartWith({_lockUp});
    // This fills the first rank, whose rise is still pending when the task is completed. A rise
    // drops the surplus, so the 10 from the task survive only if they are added afterwards.
    Get<GameSystem>().AddExp(50);
    Raise(GameEvents::PutPrisoner, {5});
    Run(5);

    EXPECT_EQ(Get<RankSystem>().GetCurrentRank(), 2);
    EXPECT_EQ(Get<RankSystem>().GetCurrentExp(), 10);
    EXPECT_FALSE(Get<TaskSystem>().GetTaskForUI());
}

TEST_F(TasksTest, ShowsTheWayToTheFirstStationForSale)
{
    // Without Var1 no place is named, so the way leads to the first station of the type.
    StartWith({{.TaskType = GameEvents::BuyPoint, .PointType = PointType::CellType1, .ActionCount = 1}});
    Get<TaskSystem>().FollowTask(Current());
    EXPECT_TRUE(Get<GameCamera>().IsMoving());
    EXPECT_EQ(Get<TargetArrow>().Target(), &Get<PointsFactory>().GetFirstPointByType(PointType::CellType1)->Object());

    // The arrow is temporary and is gone after about five seconds.
    Run(5.1f);
    EXPECT_FALSE(Get<TargetArrow>().Target());
}

} // namespace

} // namespace cellblock
