#include "game/core/LevelSystem.h"
#include "game/core/LoadingSystem.h"
#include "support/GameTest.h"

namespace cellblock
{

namespace
{

using testing::ElementsAre;
using LoadingTest = GameTest;

TEST_F(LoadingTest, ReachesPlayOnUnscaledTime)
{
    _options.CheckContent = true;
    Launch();
    _game->GetEngine().GetClock().TimeScale = 0;
    std::vector<float> progress;
    Get<LoadingSystem>().OnUpdateProgress.Add([&](float fraction) { progress.push_back(fraction); });

    ASSERT_TRUE(RunUntil([&] { return Get<LevelSystem>().CurrentLevel(); }));
    Run(1.45f);
    EXPECT_FALSE(_game->IsPlaying());
    Run(0.1f);
    EXPECT_TRUE(_game->IsPlaying());

    // The first step has ended before anyone could listen.
    EXPECT_THAT(progress, ElementsAre(1.0f / 5, 1.0f / 4, 1.0f / 3, 1.0f / 2, 1.0f));
}

} // namespace

} // namespace cellblock
