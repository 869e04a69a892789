/*
 * Covers the places that offer the player something through a window: the elite prisoner, the
 * reward case and the hiring point. The tests step on a place, let the window open, choose the
 * advertisement where there is one, and check followers, money or the window itself. How long he
 * stays, and whether he has left in between, decides what opens.
 */
#include "game/core/balance/BalanceConfig.h"
#include "game/stations/StationTest.h"
#include "game/stations/arrivals/VIPPrisonerSpawnPoint.h"
#include "game/stations/base/InteractiveView.h"
#include "game/stations/rewards/RewardCase.h"
#include "game/stations/rewards/RewardFactory.h"
#include "game/ui_framework/WindowsSystem.h"
#include "game/windows/RewardWindow.h"
#include "game/windows/upgrades/UpgradePoliceWindow.h"

namespace cellblock
{

namespace
{

/// The places that open a window for a player who steps on them.
class OffersTest : public StationTest
{
protected:
    void ChooseAdvertisementAt(const SceneObject& place)
    {
        // The second of standing gives the window time to open before its choice is made; the
        // second afterwards lets the choice take effect.
        StandAt(place, 1);
        Get<WindowsSystem>().GetWindow<RewardWindow>()->GetAdReward();
        Run(1);
    }
};

TEST_F(OffersTest, TheFirstVipIsFreeAndTheNextCostsAWatchedAdvertisement)
{
    _tune = [](BalanceConfig& balance) { balance.ElitePrisoners.SpawnInterval = 1; };
    Start();
    Get<GameFlags>().Set(GameFlag::TutorialSaveStep5);
    const auto& spot = Station<VIPPrisonerSpawnPoint>(PointType::VIPPrisoner);
    const auto meetVip = [&] {
        // He leaves first, so that standing there again counts as a new visit.
        StepAside();
        ASSERT_TRUE(RunUntil([&] { return spot.WaitingUnit() != nullptr; }));
        ChooseAdvertisementAt(spot.Zone().Object());
    };
    const auto followers = [this] { return Get<UnitFactory>().GetAllUnitsFromPlayer().size(); };

    meetVip();
    EXPECT_EQ(followers(), 1);
    EXPECT_EQ(_ads.Count(AdFormat::Rewarded), 0);

    // The followers go 1, 1, 2: an advertisement closed early brings nobody, and the next one,
    // watched to its end, brings the second.
    meetVip();
    _ads.CloseEarly();
    EXPECT_EQ(followers(), 1);

    meetVip();
    _ads.Watch();
    Run(0.5f);
    EXPECT_EQ(followers(), 2);
}

TEST_F(OffersTest, ACasePaysOnceAndItsOwnerCoolsDown)
{
    _tune = [](BalanceConfig& balance) { balance.RewardCaseConfig.Cooldown = 5; };
    Start();
    auto& rewards = Get<RewardFactory>();
    const BasePointView& owner = Station(PointType::CashRegister);
    const Vec3 place = Get<PlayerView>().PlayerPosition();
    StepAside();
    Soft().SetValue(0);
    RewardCase& briefcase = *rewards.SpawnCase(owner, place, place);
    // Six seconds are longer than the cooldown of 5, so the refusal below comes from the case
    // still lying out.
    Run(6);
    EXPECT_EQ(rewards.SpawnCase(owner, place, place), nullptr) << "one is still out";

    ChooseAdvertisementAt(briefcase.Object());
    briefcase.GetReward();
    // The purse was emptied before, so it holds exactly one reward after both the window's choice
    // and the direct call.
    EXPECT_EQ(Soft().Value(), Get<BalanceConfig>().RewardCaseConfig.RewardAmount);
    // The cooldown runs from the collecting, not from the spawning, or it would be over by now.
    EXPECT_FALSE(rewards.CanSpawnCase(owner));
    Run(5);
    EXPECT_TRUE(rewards.CanSpawnCase(owner));
}

TEST_F(OffersTest, AHiringPointOpensItsWindowOnlyForAPlayerWhoStays)
{
    Start();
    const auto& point = *Get<PointsFactory>().GetFirstPointByType(PointType::UpgradePolicePoint);
    const auto& window = *Get<WindowsSystem>().GetWindow<UpgradePoliceWindow>();
    // Three visits of half a second add up to the 1.5 seconds that open the window below, but each
    // visit starts counting from zero.
    for (int visit = 0; visit < 3; ++visit)
    {
        StandAt(point.Object(), 0.5f);
        StepAside();
    }
    EXPECT_TRUE(window.IsClosed());
    StandAt(point.Object(), 1.5f);
    EXPECT_FALSE(window.IsClosed());
}

} // namespace

} // namespace cellblock
