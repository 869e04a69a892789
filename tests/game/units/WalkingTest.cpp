/*
 * Steers the player with pointer events and measures how far he really gets, along with his speed,
 * his stop events and what he can carry. Each test begins with a running game and the player at a
 * known spot. A push goes into the engine's input, frames are run, and the distance covered is
 * compared with his speed. The pointer stays down between pushes until a test releases it.
 */
#include "game/units/player/PlayerInputSystem.h"

#include "game/progression/BoostSystem.h"
#include "game/stations/StationTest.h"

namespace cellblock
{
namespace
{

class WalkingTest : public StationTest
{
protected:
    WalkingTest()
    {
        Start();
        Player().SetPosition({2, 0, 3});
        // Counts every stop event from the start, so a test can tell a silent stop from an
        // announced one.
        Player().OnPlayerStop.Add([this] { ++_stops; });
    }

    PlayerView& Player() { return Get<PlayerView>(); }

    // The offset is measured from a fixed anchor and not from the previous push. The pointer goes
    // down only if it is not held yet, so later calls drag the same press. Two frames are run so
    // that the push has taken effect before a test measures.
    void Push(Vec2 pixels)
    {
        const Vec2 anchor{270, 300};
        Input& input = _game->GetEngine().GetInput();
        if (!input.IsPointerHeld())
            input.Post({PointerPhase::Down, anchor});
        input.Post({PointerPhase::Move, anchor + pixels});
        Run(2 * FRAME);
    }

    Vec3 WayIn(float seconds)
    {
        const Vec3 start = Player().PlayerPosition();
        Run(seconds);
        return Player().PlayerPosition() - start;
    }

    int _stops = 0;
};

TEST_F(WalkingTest, HeWalksAtOneSpeedHoweverFarTheJoystickIsPushed)
{
    // A standing player raises the event in every frame, hence ten stops in ten frames. The count
    // must stay at 10 while he walks.
    Run(10 * FRAME);
    EXPECT_EQ(_stops, 10);

    // Pushes of 12 and 200 pixels must both carry him half his speed in half a second.
    Push({12, 0});
    EXPECT_THAT(WayIn(0.5f), IsNear(RIGHT * Player().MoveSpeed() / 2.0f, 1e-3f));
    Push({0, -200});
    EXPECT_THAT(WayIn(0.5f), IsNear(-FORWARD * Player().MoveSpeed() / 2.0f, 1e-3f));
    EXPECT_THAT(Player().Object().Forward(), IsNear(-FORWARD, 1e-3f));
    EXPECT_EQ(_stops, 10);
}

TEST_F(WalkingTest, BlockedInputStopsHimSilentlyAndHeRunsAgainAfterANewPress)
{
    Push({60, 0});
    Get<PlayerInputSystem>().InputOff();
    EXPECT_EQ(WayIn(0.5f), Vec3());
    EXPECT_EQ(Player().GetAnimatorFloat(AnimationFloat::MoveSpeed), 0);
    EXPECT_EQ(_stops, 0);

    Get<PlayerInputSystem>().InputOn();
    // The finger is still down from before the block, so moving it further must not start him
    // again. It takes a release and a new press.
    Push({70, 0});
    EXPECT_EQ(WayIn(0.2f), Vec3());

    _game->GetEngine().GetInput().Post({PointerPhase::Up, {}});
    Run(FRAME);
    Push({60, 0});
    EXPECT_GT(WayIn(0.5f).x, 0.5f);
    EXPECT_FLOAT_EQ(Player().GetAnimatorFloat(AnimationFloat::MoveSpeed), 1);
}

TEST_F(WalkingTest, TheSpeedBoostMultipliesHisSpeedUntilAnUpgrade)
{
    const float plain = Player().MoveSpeed();
    const Boost* boost = Get<BoostSystem>().RunAdBoost(AdPlacement::BoostSpeedUp);
    ASSERT_TRUE(boost);
    EXPECT_FLOAT_EQ(Player().MoveSpeed(), plain * boost->GetBoostValue());

    // The upgrade sets the speed outright: the result is 1.7 and not 1.7 times the boost.
    Player().ChangeParamValue(GameParamType::PlayerSpeed, 1.7f);
    EXPECT_FLOAT_EQ(Player().MoveSpeed(), 1.7f);
}

TEST_F(WalkingTest, MoneyDoesNotFillHisHandsAndFullHandsTakeNobody)
{
    // Ten pieces of money leave his hands free, while 2 + 1 other items fill them.
    Carry(GameParamType::Soft, 10);
    Carry(GameParamType::Res1, 2);
    EXPECT_FALSE(Player().ItemIsFull());
    Carry(GameParamType::Res2, 1);
    EXPECT_TRUE(Player().ItemIsFull());

    AIUnit& first = Await(UnitSkinType::Prisoner2, UnitState::Waiting);
    StandAt(first.Object(), 0.2f);
    ASSERT_TRUE(Player().CriminalIsFull());
    // One prisoner already fills his escort, so standing by another must leave the number at 1.
    StandAt(Await(UnitSkinType::Prisoner2, UnitState::Waiting).Object(), 0.2f);
    EXPECT_EQ(Get<UnitFactory>().GetAllUnitsFromPlayer().size(), 1u);
}

} // namespace
} // namespace cellblock
