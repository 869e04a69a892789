#include "autoplay/Playthrough.h"

#include "autoplay/Sight.h"
#include "autoplay/Wayfinder.h"
#include "engine/Engine.h"
#include "engine/data/Content.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Scene.h"
#include "game/core/GameSystem.h"
#include "game/stations/arrivals/PrisonerSeatsPoint.h"
#include "game/stations/base/PointsFactory.h"
#include "game/stations/cells/BasePrisonCell.h"
#include "game/stations/cells/PrisonerSeatView.h"
#include "game/stations/registers/AIUnitStayPoint.h"
#include "game/stations/registers/CashRegisterPoint.h"
#include "game/units/player/PlayerView.h"
#include "support/FakeServices.h"

#include <gmock/gmock.h>

#include <cmath>

namespace cellblock
{
namespace
{

class PlaythroughTest : public testing::Test
{
protected:
    PlaythroughReport Play(PlaythroughOptions options)
    {
        MemoryPreferences store;
        options.FramesPerSecond = 20;
        return Playthrough(_content, store, options).Run();
    }

    Content _content{{CELLBLOCK_CONTENT_DIR, CELLBLOCK_BAKED_DIR}};
};

TEST_F(PlaythroughTest, TheTutorialIsFinishedThoughTheGameIsKilledAtEverySavedStep)
{
    const PlaythroughReport report =
        Play({.Goal = PlayGoal::Tutorial, .MaxSeconds = 1200, .RestartsAtSavedSteps = true});

    EXPECT_TRUE(report.Succeeded());
    EXPECT_GE(report.Restarts, 12);
    EXPECT_GE(report.TasksClaimed, 12);
}

TEST_F(PlaythroughTest, TheTutorialIsFinishedByOneWhoKnowsOnlyWhatIsDrawn)
{
    const PlaythroughReport report =
        Play({.Style = {.IsSighted = true}, .Goal = PlayGoal::Tutorial, .MaxSeconds = 1200});

    EXPECT_TRUE(report.Succeeded());
    EXPECT_GE(report.TasksClaimed, 12);
}

TEST_F(PlaythroughTest, TheGameIsFinishedThoughNoAdvertisementEverPays)
{
    FakeAds ads;
    MemoryPreferences store;
    Playthrough playthrough(_content, store,
                            {.Style = {.WatchesAds = true},
                             .Goal = PlayGoal::LastTask,
                             .MaxSeconds = 7200,
                             .FramesPerSecond = 15,
                             .Ads = &ads});

    // They are out of stock every second minute. Those shown fail, or are closed early, in turn.
    long answered = 0;
    playthrough.GetGame().GetEngine().OnServices.Add([&] {
        ads.InStock = static_cast<int>(playthrough.Report().GameSeconds / 60) % 2 == 0;
        if (answered == ads.Count(AdFormat::Rewarded))
            return;
        if (++answered % 2 == 0)
            ads.CloseEarly();
        else
            ads.Rewarded.OnDisplayFailed.Raise({1, "broken"}, {AdFormat::Rewarded, "fake"});
    });

    EXPECT_TRUE(playthrough.Run().Succeeded());
    EXPECT_GE(answered, 10);
}

TEST_F(PlaythroughTest, ASeedAlwaysPlaysTheSameGameAndAMissedGoalIsAFailure)
{
    const PlaythroughOptions options{
        .Style = {.IsMonkey = true, .Seed = 7}, .Goal = PlayGoal::LastTask, .MaxSeconds = 200};
    const PlaythroughReport first = Play(options);
    const PlaythroughReport second = Play(options);

    EXPECT_FALSE(first.Succeeded());
    EXPECT_GT(first.SoftEarned, 0);
    EXPECT_EQ(first.SoftEarned, second.SoftEarned);
    EXPECT_EQ(first.LongestLull, second.LongestLull);
}

TEST_F(PlaythroughTest, TheWatchdogReportsEachKindOfTroubleOnce)
{
    MemoryPreferences store;
    Playthrough playthrough(_content, store, {.MaxSeconds = 7});
    Game& game = playthrough.GetGame();
    const PointsFactory& points = game.Get<PointsFactory>();
    std::vector<std::string> warnings;
    game.GetEngine().GetLog().OnMessage.Add([&](LogLevel level, std::string_view message) {
        if (level == LogLevel::Warning)
            warnings.emplace_back(message);
    });

    game.Get<GameSystem>().Soft().SetValue(-1);
    points.GetFirstPointByType<PrisonerSeatsPoint>(PointType::PrisonerPoint)->Seats().back()->IsFree = false;
    points.GetFirstPointByType<BasePrisonCell>(PointType::CellType1)->CountPrisoner();
    points.GetCashierPointById(0)->PrisonerStayPoints().back()->SetIsFree(false);
    auto& walker = game.GetEngine()
                       .GetScene()
                       .CreateObject("Snail", points.GetPoints().front()->Object())
                       .AddComponent<NavMeshAgent>();
    walker.Speed = 0;
    walker.SetDestination({3, 0, 3});

    EXPECT_FALSE(playthrough.Run().Succeeded());
    using testing::HasSubstr;
    EXPECT_THAT(warnings, testing::UnorderedElementsAre(HasSubstr("money"), HasSubstr("taken by nobody"),
                                                        HasSubstr("counts 1 and holds 0"), HasSubstr("held by nobody"),
                                                        HasSubstr("Snail is stuck")));
}

/// Collects what the judge says during one playthrough.
class Warnings
{
public:
    explicit Warnings(Game& game)
    {
        game.GetEngine().GetLog().OnMessage.Add([this](LogLevel level, std::string_view message) {
            if (level == LogLevel::Warning)
                _lines.emplace_back(message);
        });
    }

    const std::vector<std::string>& Lines() const { return _lines; }

private:
    std::vector<std::string> _lines;
};

TEST_F(PlaythroughTest, APlayerWhoGetsNowhereIsSeenHoweverTheFramesFall)
{
    // From frames of a millisecond to those of two seconds of game time.
    for (const auto& [fps, timeScale] : {std::pair{1000.0f, 1.0f}, {60.0f, 0.1f}, {15.0f, 10.0f}, {5.0f, 10.0f}})
    {
        MemoryPreferences store;
        Playthrough playthrough(_content, store, {.MaxSeconds = 40, .FramesPerSecond = fps, .TimeScale = timeScale});
        playthrough.GetGame().Get<PlayerView>().ChangeParamValue(GameParamType::PlayerSpeed, 0);
        const Warnings warnings(playthrough.GetGame());

        EXPECT_FALSE(playthrough.Run().Succeeded()) << fps << " a second at " << timeScale;
        EXPECT_THAT(warnings.Lines(), testing::Contains(testing::HasSubstr("The player is stuck")))
            << fps << " a second at " << timeScale;
    }
}

TEST_F(PlaythroughTest, SomebodyWhoShouldWalkAndStandsIsSeenThoughHisAgentIsStopped)
{
    MemoryPreferences store;
    Playthrough playthrough(_content, store, {.MaxSeconds = 30, .FramesPerSecond = 20});
    const Warnings warnings(playthrough.GetGame());
    playthrough.GetGame().GetEngine().OnTick.Add([&] {
        for (NavMeshAgent* agent : playthrough.GetGame().GetEngine().GetNavigation().Agents())
            agent->IsStopped = true;
    });

    EXPECT_FALSE(playthrough.Run().Succeeded());
    EXPECT_THAT(warnings.Lines(), testing::Contains(testing::HasSubstr("Units/Unit is stuck")));
}

TEST_F(PlaythroughTest, TimeThatStandsStillIsSeen)
{
    MemoryPreferences store;
    Playthrough playthrough(_content, store, {.MaxSeconds = 40, .FramesPerSecond = 20});
    const Warnings warnings(playthrough.GetGame());
    playthrough.GetGame().GetEngine().GetClock().Suspended = true;

    EXPECT_FALSE(playthrough.Run().Succeeded());
    EXPECT_THAT(warnings.Lines(), testing::Contains(testing::HasSubstr("time has stood still")));
}

struct Idleness
{
    const char* Run;
    bool IsHandsOff;
    double RestartEvery;
    bool DoSavesFail;
    bool IsIdle;
};

TEST_F(PlaythroughTest, ARunFailsWhenTheSavedGameGainsNothingForFiveMinutesAcrossRestarts)
{
    const Idleness runs[] = {
        // Hands off, nobody does the tutorial's work on a new game.
        {"hands off", true, 0, false, true},
        {"hands off, restarted every 200 s", true, 200, false, true},
        // He earns in every game, and each restart loses it.
        {"playing, restarted every 100 s, saves failing", false, 100, true, true},
        {"playing, restarted every 100 s", false, 100, false, false},
    };
    for (const Idleness& run : runs)
    {
        SCOPED_TRACE(run.Run);
        MemoryPreferences store;
        if (run.DoSavesFail)
            store.FailsFlushes = FlushFailure{"SAVE_DISK_FULL"};
        Playthrough playthrough(_content, store,
                                {.Style = {.LeavesWorkToStaff = run.IsHandsOff},
                                 .MaxSeconds = 360,
                                 .FramesPerSecond = 20,
                                 .RestartEvery = run.RestartEvery});
        // The judge tells idleness once, and nothing else goes wrong in these runs.
        const PlaythroughReport& report = playthrough.Run();
        EXPECT_EQ(report.Stalls, run.IsIdle ? 1 : 0);
        EXPECT_EQ(report.LongestIdleness > MAX_IDLENESS, run.IsIdle) << report.LongestIdleness;
        if (!run.IsIdle)
        {
            EXPECT_TRUE(report.Succeeded());
        }
    }
}

TEST_F(PlaythroughTest, AnErrandThatComesToNothingAgainAndAgainIsAStall)
{
    // The staff desk no longer sees him come: he walks there for the tutorial's step, and its window never opens.
    MemoryPreferences store;
    Playthrough playthrough(_content, store, {.MaxSeconds = 240, .FramesPerSecond = 20});
    const Warnings warnings(playthrough.GetGame());
    SceneObject* zone = playthrough.GetGame().GetEngine().GetScene().Root().Find("Game/Level1/Room1/StaffHiring/Zone");
    ASSERT_TRUE(zone);
    for (Collider* collider : zone->GetComponentsInChildren<Collider>(Search::WithInactive))
        collider->SetEnabled(!collider->IsTrigger());

    EXPECT_FALSE(playthrough.Run().Succeeded());
    EXPECT_THAT(warnings.Lines(), testing::Contains(testing::HasSubstr(
                                      "StaffHiring/Zone to upgrade 5 times in a row, and nothing has come of it")));
}

TEST_F(PlaythroughTest, ARunThatTakesTooLongFailsWithItsStartCounted)
{
    const PlaythroughReport report = Play({.Goal = PlayGoal::Tutorial, .MaxSeconds = 1200, .MaxWallSeconds = 0.2});
    EXPECT_FALSE(report.Reached);
    EXPECT_EQ(report.Stalls, 1);
    EXPECT_LT(report.GameSeconds, 1200);

    // A run that began a minute before its game was loaded has used its minute up before it plays.
    using namespace std::chrono_literals;
    const PlaythroughReport late = Play({.Goal = PlayGoal::Tutorial,
                                         .MaxSeconds = 1200,
                                         .MaxWallSeconds = 60,
                                         .StartedAt = std::chrono::steady_clock::now() - 60s});
    EXPECT_FALSE(late.Reached);
    EXPECT_EQ(late.Stalls, 1);
    EXPECT_EQ(late.GameSeconds, 0);
}

/// Ten times the speed at 15 frames a second: a stride of a whole unit.
class LongStrideTest : public PlaythroughTest
{
protected:
    LongStrideTest()
        : _playthrough(_content, _store, {.MaxSeconds = 1, .FramesPerSecond = 15, .TimeScale = 10}),
          _player(_playthrough.GetGame().Get<PlayerView>())
    {
    }

    /// Puts him at a spot, with the world settled round him.
    void PutAt(Vec3 spot)
    {
        _player.SetPosition(spot);
        _playthrough.GetGame().GetEngine().Step(0);
    }

    Wayfinder SeeingAs(Sight& sight) { return Wayfinder(sight, _player); }
    Sight SightOf(bool isSighted) { return Sight(_playthrough.GetGame().GetEngine(), _player, isSighted); }

    float StrideLength() const { return _player.MoveSpeed() * 10 / 15; }

    /// Where one frame at full speed takes his body, in the game's steps, as if the joystick held him to it.
    Vec3 Stride(Vec3 heading, float frame = 10.0f / 15)
    {
        auto& body = *_player.Object().GetComponent<RigidBody>();
        body.Velocity = heading * _player.MoveSpeed();
        const int steps = static_cast<int>(std::ceil(frame / Clock::MAX_STEP_TIME - 1e-4f));
        for (int step = 0; step < steps; ++step)
            _playthrough.GetGame().GetEngine().GetPhysics().Advance(frame / static_cast<float>(steps));
        body.Velocity = {};
        return OnFloor(_player.PlayerPosition());
    }

    MemoryPreferences _store;
    Playthrough _playthrough;
    PlayerView& _player;
};

struct LongStride
{
    const char* Where;
    Vec3 Start;
    Vec2 Heading;

    /// Of game time: a frame at 15 frames a second and ten times the speed, or longer.
    float Seconds = 10.0f / 15;
};

/// Strides that something stops or turns, in the first room.
const LongStride LONG_STRIDES[] = {
    // From before the left bench's east end, at a slant into its corner: he slides round it, keeping what runs along
    // its end.
    {"round the bench's end", {2.95f, 0, 4.02f}, {-0.38f, 0.92f}},
    // West of the register, for its money pile: the register's end, met near its corner, turns him round it to behind
    // the register. Foreseen as a stop at that end, inside the pile, it had him step round the pile for ever.
    {"round the register's end", {0.26f, 0, 1.38f}, {0.42f, 0.12f}},
    // South of the left bench, at a slant into its front: the game's short moves slide him along it and round its east
    // end, and one long move must be foreseen to end where they do.
    {"along the bench and round its end", {1.87f, 0, 3.51f}, {0.54f, 0.84f}, 2},
};

TEST_F(LongStrideTest, TheScriptedPlayerWhoKnowsTheCollidersForeseesALongStrideWhereHisBodyGoes)
{
    // Sighted, he knows things by their drawing, which may lie a little off their colliders and tilt a slide either way
    // in a tight corner; so only the one who knows the colliders is held to where his body goes, within what the
    // engine's own steps through a long frame may differ by.
    for (const LongStride& stride : LONG_STRIDES)
    {
        SCOPED_TRACE(stride.Where);
        PutAt(stride.Start);
        Sight sight = SightOf(false);
        const Wayfinder wayfinder = SeeingAs(sight);
        const Vec3 heading = FromPlan(glm::normalize(stride.Heading));
        const Vec3 foreseen =
            wayfinder.Landing(stride.Start, stride.Start + heading * _player.MoveSpeed() * stride.Seconds);
        const Vec3 went = Stride(heading, stride.Seconds);
        EXPECT_LT(glm::distance(foreseen, went), 0.05f)
            << "foreseen " << foreseen.x << ", " << foreseen.z << ", went to " << went.x << ", " << went.z;
    }
}

TEST_F(LongStrideTest, SomebodyOnABenchIsSeenFromBeforeItNotFromBehindIt)
{
    // However near, whether he knows the bench by its collider or by its drawing.
    PutAt({2.77f, 0, 4.12f});
    for (const bool isSighted : {false, true})
    {
        Sight sight = SightOf(isSighted);
        const Wayfinder finder = SeeingAs(sight);
        // The seat at the left bench's east end.
        const Vec3 seated{2.59f, 0, 4.3f};
        EXPECT_TRUE(finder.IsInSight({2.6f, 0, 4.05f}, seated)) << isSighted;
        EXPECT_FALSE(finder.IsInSight({2.6f, 0, 4.65f}, seated)) << isSighted;
    }
}

TEST_F(LongStrideTest, TheScriptedPlayerWhoseLongDriftABenchTurnsWalksOnFromWhereHeStops)
{
    // East of the left bench of the first room, drifting on at a slant past its east end, on his way to the holding
    // cells beyond it.
    const Vec3 start{3.15f, 0, 4.11f};
    PutAt(start);
    Sight sight = SightOf(false);
    Wayfinder wayfinder = SeeingAs(sight);
    const Vec3 drift{-1.12f, 0, 0.85f};
    const Vec3 stopped = wayfinder.Landing(start, start + drift);
    const Wayfinder::Leg leg = wayfinder.NextLeg({0.5f, 0, 5.25f}, drift, StrideLength(), StrideLength());

    // Not from beyond the bench, which only a slide round it over the mesh would reach.
    EXPECT_LT(glm::distance(OnFloor(leg.From), OnFloor(stopped)), 0.15f)
        << "from " << leg.From.x << ", " << leg.From.z << ", stopped at " << stopped.x << ", " << stopped.z;
}

} // namespace
} // namespace cellblock
