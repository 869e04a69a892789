/*
 * Presses the cheat keys in a running game and checks what they change, from the clock's scale to
 * money, units and tasks. The tests that need working cheats set DevBuild before Start.
 */
#include "game/core/GameFlags.h"
#include "game/core/GameSystem.h"
#include "game/core/ICheats.h"
#include "game/core/SceneData.h"
#include "game/progression/GameCamera.h"
#include "game/progression/RankSystem.h"
#include "game/progression/tasks/TaskSystem.h"
#include "game/ui_framework/CustomTutorialTarget.h"
#include "game/units/UnitFactory.h"
#include "game/windows/offers/OffersFactory.h"
#include "support/GameTest.h"

namespace cellblock
{

namespace
{

class CheatsTest : public GameTest
{
protected:
    // The key is only posted to the input; the frame run after it is what lets the game act on it.
    float TimeScaleAfter(const std::string& key)
    {
        _game->GetEngine().GetInput().PostKeyDown(key);
        Run(FRAME);
        return _game->GetEngine().GetClock().TimeScale;
    }
};

TEST_F(CheatsTest, DoNothingInANormalBuild)
{
    Start();
    const float soft = Get<GameSystem>().Soft().Value();
    // Called directly too, so the test covers the cheat itself and not just its key.
    Get<ICheats>().AddSoft();

    EXPECT_EQ(TimeScaleAfter("F12"), 1);
    EXPECT_EQ(Get<GameSystem>().Soft().Value(), soft);
}

TEST_F(CheatsTest, TheKeysDriveTheGame)
{
    _settings.DevBuild = true;
    Start();
    // The presses build on each other: F12 brings the 3 of F11 back to 1, and pressed again goes
    // on to 10. P stops the clock, then starts it at 1, not at the 10 from before.
    for (const auto& [key, scale] : {std::pair{"F11", 3}, {"F12", 1}, {"F12", 10}, {"P", 0}, {"P", 1}})
        EXPECT_EQ(TimeScaleAfter(key), scale) << key;

    // Removed first, so that finding it afterwards shows that a key has set it.
    Get<GameFlags>().RemoveFlag(GameFlag::CanSpawnPrisoner1);
    for (const char* key : {"S", "Z", "X", "1", "C", "N", "W", "T", "E"})
        TimeScaleAfter(key);

    EXPECT_GE(Get<GameSystem>().Soft().Value(), 100'000);
    EXPECT_TRUE(Get<GameCamera>().IsMoving());
    EXPECT_TRUE(Get<GameFlags>().Has(GameFlag::CanSpawnPrisoner1));
    EXPECT_TRUE(Get<OffersFactory>().TryGetOfferByPlacement(AdPlacement::BoostSpeedUp));
    EXPECT_EQ(Get<UnitFactory>().GetAllWardens().size(), 1);
    EXPECT_TRUE(Get<TaskSystem>().GetTaskForUI()->IsCompleted());
    EXPECT_EQ(Get<RankSystem>().GetCurrentExp(), 10);
}

TEST_F(CheatsTest, ACheatWithoutItsTargetDoesNothing)
{
    _settings.DevBuild = true;
    Start();
    const auto seats = CustomTutorialTarget::FindAll(Get<SceneData>().Object(), TutorialTarget::PrisonerSeatPoint);
    // With no seat found, the loop would disable nothing and prove nothing.
    ASSERT_FALSE(seats.empty());
    for (CustomTutorialTarget* seat : seats)
        seat->SetEnabled(false);

    TimeScaleAfter("Z");
    EXPECT_FALSE(Get<GameCamera>().IsMoving());
}

} // namespace

} // namespace cellblock
