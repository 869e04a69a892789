/*
 * Covers what carries a player forward: ranks, boosts, upgrades, timed missions and the camera
 * looks that go with the tutorial. A test first shortens or fixes the balance through _tune, which
 * has to be set before Start, then lets game time pass and compares the state just before and just
 * after a change is due. Several tests also read the reported analytics, since a count there shows
 * whether something happened once, repeatedly or not at all.
 */
#include "engine/graphics/Camera.h"
#include "engine/graphics/FollowCamera.h"
#include "engine/ui/Cover.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/core/AppEventProvider.h"
#include "game/core/GameFlags.h"
#include "game/core/GameSystem.h"
#include "game/core/balance/BalanceConfig.h"
#include "game/progression/BoostSystem.h"
#include "game/progression/GameCamera.h"
#include "game/progression/RankSystem.h"
#include "game/progression/SWATMissionsSystem.h"
#include "game/progression/UpgradePlayerSystem.h"
#include "game/stations/base/BasePointView.h"
#include "game/stations/base/PointsFactory.h"
#include "game/ui_framework/RequireProgressItem.h"
#include "game/ui_framework/WindowsSystem.h"
#include "game/units/player/PlayerInputSystem.h"
#include "game/units/player/PlayerView.h"
#include "game/windows/TutorialWindow.h"
#include "support/GameTest.h"

namespace cellblock
{

namespace
{

using namespace testing;
using ProgressionTest = GameTest;

TEST_F(ProgressionTest, TheRankRisesAfterAMomentAndDropsTheSurplus)
{
    // Each pair is a rank and the experience needed to leave it. The last rank has no next one, so
    // filling it shows MAX.
    _tune = [](BalanceConfig& balance) { balance.Ranks = {{1, 100}, {2, 200}, {3, 400}}; };
    Start();
    Get<GameSystem>().AddExp(150);
    // Of the 150 points only 100 are shown while the rise is pending. It comes between 1.4 and 1.6
    // seconds, and the surplus of 50 is lost, so the next rank starts at 0/200.
    Run(1.4f);
    EXPECT_EQ(Get<RankSystem>().GetExpText(), "100/100");
    Run(0.2f);
    EXPECT_EQ(Get<RankSystem>().GetExpText(), "0/200");
    EXPECT_THAT(_analytics.Reported, Contains("player_level level=2").Times(1));

    // A rank-up that was pending comes after the restart.
    Get<GameSystem>().AddExp(200);
    SaveAndRestart();
    Run(1.6f);
    EXPECT_EQ(Get<RankSystem>().GetExpText(), "0/400");

    Get<GameSystem>().AddExp(500);
    Run(2);
    EXPECT_EQ(Get<RankSystem>().GetCurrentRank(), 3);
    EXPECT_EQ(Get<RankSystem>().GetExpText(), "MAX");
}

TEST_F(ProgressionTest, ASaveWithoutARankGetsThatOfItsAreas)
{
    Start();
    // The area is bought directly, without the experience its level would have needed. The save
    // therefore holds the area but no rank that was earned.
    BasePointView& wing = *Get<PointsFactory>().GetPointByPlaceId(PointType::NewArea, 5);
    const int rank = wing.OpenPlayerLevel();
    wing.CompleteBuy(false);
    SaveAndRestart();

    EXPECT_EQ(Get<RankSystem>().GetCurrentRank(), rank);
    // The rank was worked out from the areas and not reached in play, so no rise may be reported.
    EXPECT_THAT(_analytics.Reported, Not(Contains(StartsWith("player_level"))));
}

TEST_F(ProgressionTest, ABoostWaitsIsOfferedRunsAndWaitsAgain)
{
    _tune = [](BalanceConfig& balance) {
        // As the checks below show, the boost doubles the speed for 3 seconds, is first offered
        // after 1 second, and waits 5 seconds before it comes again.
        balance.Boosts = {{1, AdPlacement::BoostSpeedUp, GameParamType::PlayerSpeed, 2, 3, 1, 5}};
    };
    Start();
    auto& boosts = Get<BoostSystem>();
    const float speed = Get<PlayerView>().MoveSpeed();
    Run(1.1f);
    EXPECT_TRUE(boosts.Boosts()[0]->IsReady());
    // No boost is configured for this placement, so there is nothing to run.
    EXPECT_FALSE(boosts.RunAdBoost(AdPlacement::BoostIncome));

    boosts.RunAdBoost(AdPlacement::BoostSpeedUp);
    Run(2.9f);
    EXPECT_EQ(Get<PlayerView>().MoveSpeed(), speed * 2);
    Run(0.2f);
    EXPECT_EQ(Get<PlayerView>().MoveSpeed(), speed);
    // The boost ended about 0.1 seconds earlier, so the new wait has already lost a little of its
    // 5 seconds.
    EXPECT_NEAR(boosts.Boosts()[0]->RepeatTime(), 5, 0.2);
}

TEST_F(ProgressionTest, ATutorialBoostIsReplacedUntilOneHasRunOut)
{
    _settings.SkipTutorial = false;
    Start();
    auto& boosts = Get<BoostSystem>();
    EXPECT_THAT(boosts.Boosts(), IsEmpty());

    boosts.AddTutorialBoost(AdPlacement::BoostSpeedUp);
    // A weak pointer sees the boost go without keeping it alive. Hiding it must destroy it and put
    // another in its place, so that the list still holds exactly one.
    const std::weak_ptr<Boost> first = boosts.Boosts()[0];
    boosts.Boosts()[0]->Hide();
    EXPECT_TRUE(first.expired());
    ASSERT_THAT(boosts.Boosts(), SizeIs(1));

    // The placement is read from the replacement, because it need not be the one that was added
    // above.
    EXPECT_EQ(boosts.RunAdBoost(boosts.Boosts()[0]->Config().Placement)->LeftDuration(), 30);
    Run(30.1f);
    // Once a tutorial boost has run its 30 seconds, the whole set from the balance takes over.
    EXPECT_THAT(boosts.Boosts(), SizeIs(Get<BalanceConfig>().Boosts.size()));
}

TEST_F(ProgressionTest, AnUpgradeReachesThePlayerAndStopsAtItsCap)
{
    Start();
    auto& upgrades = Get<UpgradePlayerSystem>();
    // Read before the upgrade, as the value is the one that a single upgrade from here leads to.
    const float next = upgrades.GetParamValue(GameParamType::PlayerSpeed, 1);
    upgrades.UpgradeParam(GameParamType::PlayerSpeed);
    EXPECT_EQ(Get<PlayerView>().MoveSpeed(), next);

    // More calls than there are levels, so the later ones meet the cap and must change nothing.
    for (int i = 0; i < 20; ++i)
        upgrades.UpgradeParam(GameParamType::PlayerSpeed);
    EXPECT_TRUE(upgrades.IsCap(GameParamType::PlayerSpeed));
    // Levels start at 1, so reaching level 5 takes 4 upgrades. A call refused at the cap would
    // show up here as one report too many.
    EXPECT_THAT(_analytics.Reported,
                Contains("upgrade param=PlayerSpeed").Times(upgrades.GetLevel(GameParamType::PlayerSpeed) - 1));
    // This parameter does not belong to the player's upgrades: it is neither at its cap nor open
    // to an upgrade.
    EXPECT_FALSE(upgrades.IsCap(GameParamType::SecurityCount) || upgrades.CanUpgrade(GameParamType::SecurityCount));
}

TEST_F(ProgressionTest, OverlappingCameraMovesReturnToTheFirstViewTogether)
{
    // A linear move of one second makes the times below easy to work out.
    _tune = [](BalanceConfig& balance) { balance.TutorialCameraMoveConfig = {Ease::Linear, 1, 40}; };
    Start();
    auto& camera = Get<GameCamera>();
    const SceneObject& lens = camera.VirtualCamera().Object();
    const Vec3 home = lens.Position();
    int announcements = 0;
    camera.CameraMoved.Add([&] { ++announcements; });

    camera.TutorialMoveTo({9, 0, 9}, 1.5f);
    Run(2);
    // The first look lasts until 2.5 seconds (1 to get there, 1.5 to stay), so this one begins
    // while the first still holds the camera.
    camera.TutorialMoveTo({-3, 0, 5}, 1.5f);
    Run(2);
    // The targets lie at height 0, but the camera keeps its own height and moves only across the
    // floor.
    EXPECT_THAT(lens.Position(), IsNear(Vec3(-3, home.y, 5), 0.01f));
    EXPECT_TRUE(Get<PlayerInputSystem>().IsBlocked());

    // The second look began at 2 seconds and takes 1 + 1.5 + 1, so it is home at 5.5. The wait
    // starts at 4 and may last until 5.6, which leaves no room for a second way back.
    ASSERT_TRUE(RunUntil([&] { return !camera.IsMoving(); }, 1.6f));
    EXPECT_FALSE(Get<PlayerInputSystem>().IsBlocked());
    EXPECT_THAT(lens.Position(), IsNear(home, 0.01f));
    EXPECT_EQ(camera.VirtualCamera().FieldOfView, 60);
    // Two for each of the two looks, even though they overlap.
    EXPECT_EQ(announcements, 4);
}

TEST_F(ProgressionTest, ALookAtSomethingNearTheOfficerStopsShortSoThatBothAreSeen)
{
    Start();
    auto& camera = Get<GameCamera>();
    const FollowCamera& follower = camera.VirtualCamera();
    const Vec3 officer = Get<PlayerView>().Object().Position();
    const Vec3 near = officer + Vec3(0.5f, 0, 1.5f);
    // With the follower's own offset added, the camera would show this point where it usually
    // shows the officer.
    const Vec3 lookFrom = near + Vec3(0, 0, follower.Offset.z);

    camera.TutorialMoveTo(lookFrom, 1.5f);
    Run(1);
    const Vec3 stop = follower.Object().Position();
    // The stop lies strictly between the two views: short of the one asked for, yet past the usual
    // one, so the camera did move.
    EXPECT_LT(stop.z, lookFrom.z - 0.1f);
    EXPECT_GT(stop.z, officer.z + follower.Offset.z);
    const Rect open = _game->GetEngine().GetUi().OpenPart();
    for (const Vec3& seen : {near, officer, officer + UP * 0.5f})
        EXPECT_TRUE(open.Contains(Vec2(camera.SceneCam().WorldToScreen(seen))));
}

// Where what a look shows lies far from the officer, he is either clear of the interface, the hint that comes with the
// look included, or not on the screen at all.
TEST_F(ProgressionTest, ALookLeavesNoPartOfTheOfficerUnderTheInterface)
{
    Start();
    auto& camera = Get<GameCamera>();
    const FollowCamera& follower = camera.VirtualCamera();
    auto& hint = *Get<WindowsSystem>().GetWindow<TutorialWindow>();
    Engine& engine = _game->GetEngine();
    const Vec3 officer = Get<PlayerView>().Object().Position();
    // Of his figure as it is drawn, what is cut off by the screen's edge or lies under the interface.
    const auto hiddenShare = [&] {
        const auto area = [](Vec2 low, Vec2 high) {
            // Clamping each side keeps rectangles that do not meet at zero; otherwise two negative
            // sides would multiply to a positive area.
            return std::max(high.x - low.x, 0.0f) * std::max(high.y - low.y, 0.0f);
        };
        // Two opposite corners of a box around the figure. Their z is kept, as it tells whether a
        // corner lies in front of the camera.
        const Vec3 feet = camera.SceneCam().WorldToScreen(officer - RIGHT * 0.17f);
        const Vec3 head = camera.SceneCam().WorldToScreen(officer + Vec3(0.17f, 0.52f, 0.23f));
        const Vec2 low = glm::min(Vec2(feet), Vec2(head));
        const Vec2 high = glm::max(Vec2(feet), Vec2(head));
        const Vec2 seenLow = glm::max(low, Vec2(0));
        const Vec2 seenHigh = glm::min(high, engine.GetScreen().Size);
        // A figure behind the camera or wholly off the screen counts as not hidden, because only a
        // partly visible one looks wrong. This also keeps the division below away from an empty
        // box.
        if (feet.z <= 0 || head.z <= 0 || area(seenLow, seenHigh) <= 0)
            return 0.0f;
        // With a box of 10, of which 8 are on the screen and 1 lies under a cover, the share is (2
        // + 1) / 10 = 0.3.
        float hidden = area(low, high) - area(seenLow, seenHigh);
        for (const Cover* cover : engine.GetUi().WorldCovers())
        {
            const Rect under = cover->UiRect().WorldRect();
            hidden += area(glm::max(seenLow, under.Min), glm::min(seenHigh, under.Max()));
        }
        return hidden / area(low, high);
    };

    for (const Vec3& away : {Vec3(0, 0, -3.5f), Vec3(1.5f, 0, -3.5f), Vec3(0, 0, 5), Vec3(-1.5f, 0, 6.5f)})
    {
        // Opened before the look starts, so that the space it takes is already known when the
        // camera picks its place.
        hint.Open("A hint");
        camera.TutorialMoveTo(officer + away + Vec3(0, 0, follower.Offset.z), 1.5f);
        Run(1.2f);
        EXPECT_LE(hiddenShare(), 0.1f) << away.x << ", " << away.z;
        EXPECT_TRUE(engine.GetUi().OpenPart().Contains(Vec2(camera.SceneCam().WorldToScreen(officer + away))));
        ASSERT_TRUE(RunUntil([&] { return !camera.IsMoving(); }));
        hint.Close();
        Run(1);
    }
}

TEST_F(ProgressionTest, TheCameraStaysAtAPoseUntilItIsCalledBack)
{
    _tune = [](BalanceConfig& balance) { balance.CameraMoveConfig = {Ease::Linear, 1, 40}; };
    Start();
    auto& camera = Get<GameCamera>();
    const SceneObject& lens = camera.VirtualCamera().Object();
    const Vec3 home = lens.Position();
    const SceneObject& pose = Get<PointsFactory>().GetFirstPointByType(PointType::CellType1)->Object();

    camera.MoveTo(pose);
    // Three times as long as the move. Unlike a tutorial look, this one has no time to stay, so
    // the camera and the input block hold until ReturnCamera.
    Run(3);
    EXPECT_THAT(lens.Position(), IsNear(pose.Position(), 0.01f));
    EXPECT_TRUE(Get<PlayerInputSystem>().IsBlocked());

    camera.ReturnCamera();
    Run(1.1f);
    EXPECT_THAT(lens.Position(), IsNear(home, 0.01f));
    EXPECT_FALSE(Get<PlayerInputSystem>().IsBlocked());
}

TEST_F(ProgressionTest, AMissionPaysOnceAndOnlyIfCompleted)
{
    _tune = [](BalanceConfig& balance) { balance.SwatMissionSettings = {1, 66, 2, 2, 201, 201}; };
    Start();
    auto& missions = Get<SWATMissionsSystem>();
    const GameParam& soft = Get<GameSystem>().Soft();
    const float start = soft.Value();
    std::string timeLeft;
    missions.MissionTimeUpdate.Add([&](const std::string& text) { timeLeft = text; });
    Get<GameFlags>().Set(GameFlag::VisitorsUnlocked);
    const auto awaitMission = [&](bool isRunning) {
        // The limit of 70 seconds is longer than the 66 that a mission lasts, so the same helper
        // can wait for its end.
        return RunUntil([&] { return (missions.CurrentMission() != nullptr) == isRunning; }, 70);
    };

    ASSERT_TRUE(awaitMission(true));
    EXPECT_EQ(timeLeft, "01m:05s");
    // Five are delivered where two are needed; the count stops at the need.
    missions.UpdateProgress(GameParamType::Res2, 5);
    EXPECT_EQ(missions.CurrentMission()->Resources[1]->ProgressCount, 2);
    // One resource is full but the mission as a whole is not complete, so asking for the reward
    // pays nothing.
    missions.GetReward();
    ASSERT_TRUE(awaitMission(false));
    EXPECT_EQ(soft.Value(), start);

    // A completed one pays by itself when its time is out, and a tap that comes too late adds nothing.
    ASSERT_TRUE(awaitMission(true));
    missions.MissionComplete();
    ASSERT_TRUE(awaitMission(false));
    missions.GetReward();
    EXPECT_EQ(soft.Value(), start + 201);
}

} // namespace

} // namespace cellblock
