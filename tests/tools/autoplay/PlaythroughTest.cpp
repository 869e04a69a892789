#include "autoplay/Playthrough.h"

#include "engine/data/Content.h"
#include "engine/navigation/Navigation.h"
#include "engine/scene/Scene.h"
#include "game/core/GameSystem.h"
#include "game/stations/arrivals/PrisonerSeatsPoint.h"
#include "game/stations/base/PointsFactory.h"
#include "game/stations/cells/BasePrisonCell.h"
#include "game/stations/cells/PrisonerSeatView.h"
#include "game/stations/registers/AIUnitStayPoint.h"
#include "game/stations/registers/CashRegisterPoint.h"
#include "support/FakeServices.h"

#include <gmock/gmock.h>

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

} // namespace
} // namespace cellblock
