/*
 * Works the reward window both on its own and through a main window offer, and checks what each
 * tap grants. In the offer tests, readying the speed boost brings up an offer, the offer's button
 * opens the reward window, and that window's advertisement button leads to the boost. The
 * FreeBoost flag splits them: without it the boost starts at once, with it an advertisement has to
 * be watched to its end first.
 */
#include "game/windows/RewardWindow.h"
#include "game/core/balance/BalanceConfig.h"
#include "game/progression/BoostSystem.h"
#include "game/ui_framework/CloseWindowButton.h"
#include "game/windows/offers/MainWindowOffer.h"
#include "game/windows/offers/OffersFactory.h"
#include "support/InterfaceTest.h"

namespace cellblock
{
namespace
{

class RewardWindowTest : public InterfaceTest
{
protected:
    Boost& SpeedBoost() { return *Get<BoostSystem>().GetAdBoost(AdPlacement::BoostSpeedUp); }

    MainWindowOffer& Offer()
    {
        SpeedBoost().SetReady();
        Run(SETTLE);
        return *Get<OffersFactory>().TryGetOfferByPlacement(AdPlacement::BoostSpeedUp);
    }

    float DisplayTime() { return Get<BalanceConfig>().MainWindowOfferDuration; }
};

TEST_F(RewardWindowTest, OneOpeningRunsAtMostOneCallback)
{
    int runs = 0;
    const Action count = [&runs] { ++runs; };
    auto& window = Open<RewardWindow>({RewardWindowData{.GetRewardCallback = count, .GetAdRewardCallback = count}});
    // Only 3 frames pass here instead of the 48 of SETTLE, so the second tap comes while the
    // window is still closing and must not run the other callback.
    TapOn(window.GetButton(), 0.05f);
    TapOn(window.AdButton());
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(window.IsClosed());
}

TEST_F(RewardWindowTest, AdvertisementMarkAppearsOnceTheFreeRewardIsUsed)
{
    auto& window = Window<RewardWindow>();
    const RewardWindowData data{.Placement = AdPlacement::RewardedCase, .AdReward = 50};
    window.Open({data});
    EXPECT_EQ(Label(window.AdButton()), "+50<sprite name=Soft>");

    Get<GameFlags>().Set(GameFlag::FreeRewardedCase);
    window.Open({data});
    EXPECT_EQ(Label(window.AdButton()), "<sprite name=Ad>+50<sprite name=Soft>");
}

TEST_F(RewardWindowTest, FirstBoostIsFreeAndItsOfferGoesWhenItRunsOut)
{
    Get<GameFlags>().RemoveFlag(GameFlag::FreeBoost);
    MainWindowOffer& offer = Offer();
    EXPECT_EQ(Label(offer.GetButton()), "FREE");
    TapOn(offer.GetButton());
    TapOn(Window<RewardWindow>().AdButton());
    EXPECT_TRUE(SpeedBoost().IsActive());
    EXPECT_TRUE(Get<GameFlags>().Has(GameFlag::FreeBoostSpeed));

    // Stops one second before the boost ends, and the next run goes one second past it, so the two
    // checks sit on either side of the end.
    Run(SpeedBoost().LeftDuration() - 1);
    EXPECT_EQ(offer.State(), MainWindowOffer::OfferState::Opening);
    Run(2);
    EXPECT_EQ(Get<OffersFactory>().TryGetOfferByPlacement(AdPlacement::BoostSpeedUp), nullptr);
}

TEST_F(RewardWindowTest, OfferOutlastsItsOpenWindowAndAFailedAdvertisement)
{
    Get<GameFlags>().Set(GameFlag::FreeBoost);
    MainWindowOffer& offer = Offer();
    // The failed showing comes first. The second pass taps the same offer again, so it must have
    // outlived both the long wait and the unrewarded advertisement.
    for (const bool isWatched : {false, true})
    {
        TapOn(offer.GetButton());
        Run(DisplayTime() + 1);
        TapOn(Window<RewardWindow>().AdButton());
        EndAd(isWatched);
        EXPECT_EQ(SpeedBoost().IsActive(), isWatched);
    }
}

TEST_F(RewardWindowTest, DeclinedOfferRunsOutAndCannotBeTakenAsItLeaves)
{
    Get<GameFlags>().Set(GameFlag::FreeBoost);
    MainWindowOffer& offer = Offer();
    TapOn(offer.GetButton());
    TapOn(*Window<RewardWindow>().GetCloseButton());
    // This stops on the first frame the boost is no longer ready, so the next tap falls while the
    // offer is leaving.
    ASSERT_TRUE(RunUntil([this] { return !SpeedBoost().IsReady(); }, DisplayTime()));

    TapOn(offer.GetButton());
    EXPECT_TRUE(Window<RewardWindow>().IsClosed());
}

} // namespace
} // namespace cellblock
