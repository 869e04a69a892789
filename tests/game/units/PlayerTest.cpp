/*
 * Checks that the player's running animation stops at once when input is switched off and starts
 * again on the next move.
 */
#include "game/stations/StationTest.h"
#include "game/units/player/PlayerInputSystem.h"

namespace cellblock
{

namespace
{

using PlayerTest = StationTest;

TEST_F(PlayerTest, HeRunsAgainAfterInputWasTakenAwayInMidStride)
{
    Start();
    auto& player = Get<PlayerView>();
    auto& input = Get<PlayerInputSystem>();
    int stops = 0;
    player.OnPlayerStop.Add([&stops] { ++stops; });
    input.InputOff();

    // The second stride is the real test: it fails if InputOff() leaves the player believing that
    // he is still running.
    for (int stride = 0; stride < 2; ++stride)
    {
        player.MoveUnit({1, 0});
        Run(0.3f);
        EXPECT_EQ(player.GetAnimatorFloat(AnimationFloat::MoveSpeed), 1);
        input.InputOff();
        EXPECT_EQ(player.GetAnimatorFloat(AnimationFloat::MoveSpeed), 0);
    }
    EXPECT_EQ(stops, 0) << "nothing is paid for while input is off";
}

} // namespace

} // namespace cellblock
