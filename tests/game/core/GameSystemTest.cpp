/*
 * Drives a running game through its day clock, the room the player stands in and the change of
 * levels. The tests move the server time, the player or the level state by hand, let the game run
 * on, and read back what the systems report.
 */
#include "game/core/GameSystem.h"
#include "game/core/ConnectionSystem.h"
#include "game/core/EndLevelSystem.h"
#include "game/core/LevelSystem.h"
#include "game/core/LevelView.h"
#include "game/core/RoomEnterListener.h"
#include "game/units/player/PlayerView.h"
#include "support/GameTest.h"

namespace cellblock
{

namespace
{

using namespace std::chrono_literals;
using GameSystemTest = GameTest;

TEST_F(GameSystemTest, TheDayRestartsAtFourOfTheNextMorning)
{
    constexpr float HOUR = 3600;
    Launch();
    CalendarTime& now = Get<ConnectionSystem>().ServerTime;
    // The last day of a year, so the next morning also lies in another month and year.
    now = std::chrono::sys_days(2024y / 12 / 31) + 13h;
    ASSERT_TRUE(RunUntil([&] { return _game->IsPlaying(); }));

    // The shifts add up: 13:00 leaves 15 hours, 03:00 leaves one, and exactly 04:00 already
    // belongs to the new day, with 24 hours left and not zero.
    for (const auto& [passed, left] : {std::pair{0h, 15 * HOUR}, {14h, HOUR}, {1h, 24 * HOUR}})
    {
        now += passed;
        Get<GameSystem>().Tick(0);
        EXPECT_NEAR(Get<GameSystem>().ToNextDayTime(), left, 1);
    }
}

TEST_F(GameSystemTest, TheCurrentRoomFollowsThePlayer)
{
    Start();
    auto& levels = Get<LevelSystem>();
    for (const int room : {3, 2, 1})
    {
        // Room ids start at 1 but the listeners at index 0, so room 3 is found at [2].
        Get<PlayerView>().Object().SetPosition(
            levels.CurrentLevel()->RoomEnterListeners()[room - 1]->Object().Position());
        Run(0.1f);
        EXPECT_EQ(levels.CurrentRoomId(), room);
    }
}

TEST_F(GameSystemTest, ALevelBeyondTheLastLoadsTheLast)
{
    Start();
    Get<GameSystem>().IncLevel();
    Get<LevelSystem>().LoadNextLevel();
    EXPECT_EQ(Get<GameSystem>().Level(), 2);
    EXPECT_EQ(Get<LevelSystem>().CurrentLevel()->Id(), 1);
}

TEST_F(GameSystemTest, ADefeatRestartsTheSameLevelAfterASecond)
{
    Start();
    auto& levels = Get<LevelSystem>();
    const LevelView* level = levels.CurrentLevel();
    Run(10);
    std::vector<std::string> heard;
    levels.OnDestroyLevel.Add([&] { heard.emplace_back("destroyed"); });
    levels.OnLoadedLevel.Add([&] { heard.emplace_back("loaded"); });

    Get<EndLevelSystem>().PlayDefeat();
    Run(0.9f);
    EXPECT_THAT(heard, testing::IsEmpty());
    Run(10);
    EXPECT_THAT(heard, testing::ElementsAre("destroyed", "loaded"));
    EXPECT_EQ(levels.CurrentLevel(), level);
}

} // namespace

} // namespace cellblock
