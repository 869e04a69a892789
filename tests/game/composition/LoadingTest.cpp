/*
 * Runs the loading steps in a test game and checks how they report progress, wait for outside
 * events and hand over to play. Two tests launch the game and follow its loading until play
 * begins; the other two start a single step by hand on a started game and count its OnEnd calls.
 */
#include "game/composition/LoaderSteps.h"
#include "game/core/ConnectionSystem.h"
#include "game/core/InvokeSystem.h"
#include "game/core/LevelSystem.h"
#include "game/core/LoadingSystem.h"
#include "game/ui_framework/WindowsSystem.h"
#include "game/windows/PrivacyPolicyWindow.h"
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
    // With a scale of zero, scaled time stands still, so loading can finish only if its steps
    // count unscaled time.
    _game->GetEngine().GetClock().TimeScale = 0;
    std::vector<float> progress;
    Get<LoadingSystem>().OnUpdateProgress.Add([&](float fraction) { progress.push_back(fraction); });

    ASSERT_TRUE(RunUntil([&] { return Get<LevelSystem>().CurrentLevel(); }));
    // Play has to begin between 1.45 and 1.55 seconds after the level appears.
    Run(1.45f);
    EXPECT_FALSE(_game->IsPlaying());
    Run(0.1f);
    EXPECT_TRUE(_game->IsPlaying());

    // The first step has ended before anyone could listen.
    EXPECT_THAT(progress, ElementsAre(1.0f / 5, 1.0f / 4, 1.0f / 3, 1.0f / 2, 1.0f));
}

TEST_F(LoadingTest, GameTimeStartsWithPlayAndSurvivesAThrowingCall)
{
    Launch();
    int calls = 0;
    Get<InvokeSystem>().StartInvoke([] { throw std::runtime_error("broken"); }, 0.1f);
    Get<InvokeSystem>().StartInvoke([&] { ++calls; }, 0.1f);
    ASSERT_TRUE(RunUntil([&] { return _game->IsPlaying(); }));
    // Both delays are shorter than loading, yet neither has run out: they count from the start of
    // play.
    EXPECT_EQ(calls, 0);

    Run(1);
    EXPECT_EQ(calls, 1);
    EXPECT_THAT(std::exchange(_errors, {}), ElementsAre("broken"));
}

TEST_F(LoadingTest, ThePrivacyStepWaitsForTheWindowOnlyOnce)
{
    Start();
    int ends = 0;
    auto& step = Get<PrivacyPolicyComponent>();
    step.OnEnd.Add([&] { ++ends; });

    step.Start();
    Run(1);
    EXPECT_EQ(ends, 0);
    Get<WindowsSystem>().CloseWindow<PrivacyPolicyWindow>();
    Run(1);
    EXPECT_EQ(ends, 1);

    // No Run follows, so the second end has to come from within Start itself.
    step.Start();
    EXPECT_EQ(ends, 2);
}

TEST_F(LoadingTest, TheConnectionStepWaitsForASuccess)
{
    Start();
    int ends = 0;
    Get<ConnectionCheckComponent>().OnEnd.Add([&] { ++ends; });
    Get<ConnectionCheckComponent>().Start();
    Run(1);
    EXPECT_EQ(ends, 0);

    _devices.Web.Answer = {200, {{"date", "Tue, 05 Mar 2024 13:07:09 GMT"}}};
    Get<ConnectionSystem>().RunCheckConnection(true);
    Run(1);
    EXPECT_EQ(ends, 1);
}

} // namespace

} // namespace cellblock
