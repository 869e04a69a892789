/*
 * Sends three prisoners through the street door and counts how often its animation starts, after
 * checking that the player alone doesn't set it off.
 */
#include "engine/animation/Animation.h"
#include "game/core/LevelSystem.h"
#include "game/core/LevelView.h"
#include "game/core/balance/BalanceConfig.h"
#include "game/stations/StationTest.h"

namespace cellblock
{

namespace
{

using DoorTest = StationTest;

TEST_F(DoorTest, TheStreetDoorSwingsOnceEachWayForACrowdAndNeverForThePlayer)
{
    _tune = [](BalanceConfig& balance) { balance.StayPointCount = 0; };
    Start();
    const SceneObject& door = *Get<LevelSystem>().CurrentLevel()->Object().Find("Room1/StreetDoor");
    const Animation& leaf = *door.GetComponentInChildren<Animation>();
    StandAt(door, 0.1f);
    EXPECT_FALSE(leaf.IsPlaying());
    StepAside();

    int swings = 0;
    bool wasSwinging = false;
    // Counts only the change from still to playing, so one long swing counts once. Returning false
    // makes `RunUntil` use up its whole time.
    const auto watch = [&] {
        swings += !std::exchange(wasSwinging, leaf.IsPlaying()) && leaf.IsPlaying() ? 1 : 0;
        return false;
    };
    for (int i = 0; i < 3; ++i)
    {
        Get<UnitFactory>().SpawnPrisonerForTutorial(door);
        RunUntil(watch, 1.5f);
    }
    // The prisoners come 1.5 seconds apart and hold the door open; the second swing is its
    // closing.
    EXPECT_EQ(swings, 1);
    RunUntil(watch, 5);
    EXPECT_EQ(swings, 2);
}

} // namespace

} // namespace cellblock
