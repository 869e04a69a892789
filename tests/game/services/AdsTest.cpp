#include "engine/ui/Button.h"
#include "game/core/GameFlags.h"
#include "game/core/balance/BalanceConfig.h"
#include "game/services/ads/AdSystem.h"
#include "game/services/ads/AdTypeAssociation.h"
#include "game/services/ads/InterRepeatSystem.h"
#include "game/ui_framework/CloseWindowButton.h"
#include "game/ui_framework/WindowsSystem.h"
#include "game/units/player/PlayerView.h"
#include "game/windows/upgrades/UpgradePoliceWindow.h"
#include "sdk/AdCard.h"
#include "sdk/StandInAds.h"
#include "support/GameTest.h"
#include "support/Pointer.h"
#include "support/TemporaryFolder.h"

#include <fstream>

namespace cellblock
{

namespace
{

using namespace testing;

class AdsTest : public GameTest
{
protected:
    void StartListening()
    {
        // The game has to run before its AdSystem can be fetched, so the subscription comes second
        // and hears nothing of the start itself.
        Start();
        Get<AdSystem>().OnCompleted.Add([this](bool isEarned) { _answers.push_back(isEarned); });
    }

    std::vector<bool> _answers;
};

TEST_F(AdsTest, EveryRequestGetsExactlyOneAnswer)
{
    struct Case
    {
        std::function<void()> Ending;
        bool IsEarned;
        std::string LastReport;
    };
    // Each ending is one way for a request to finish, with the answer it gives and the last event
    // it leaves. An early close reports nothing of its own, so "reward_request" stays last; a
    // click before the end changes neither answer nor report.
    const Case cases[] = {
        {[&] { _ads.Watch(); }, true, "reward_showed"},
        {[&] { _ads.CloseEarly(); }, false, "reward_request"},
        {[&] { _ads.Rewarded.OnClicked.Raise({}), _ads.Watch(); }, true, "reward_showed"},
        {[&] { _ads.Rewarded.OnDisplayFailed.Raise({}, {}), _ads.CloseEarly(); }, false, "reward_error_display"},
        {[&] { _ads.Rewarded.OnLoadFailed.Raise({}); }, false, "reward_error_load"},
    };

    StartListening();
    for (const Case& test : cases)
    {
        Get<AdSystem>().ShowReward(AdPlacement::RewardPoint);
        test.Ending();
        // The exchange empties the list for the next case, so a second answer to the same request
        // fails here.
        EXPECT_THAT(std::exchange(_answers, {}), ElementsAre(test.IsEarned)) << test.LastReport;
        EXPECT_EQ(_analytics.Reported.back(), test.LastReport + " placement=RewardPoint");
    }

    // Three steps give two answers: a load failure with no request open adds none, an empty stock
    // answers false, and removed advertisements answer true without showing one.
    _ads.Rewarded.OnLoadFailed.Raise({});
    _ads.InStock = false;
    Get<AdSystem>().ShowReward(AdPlacement::RewardPoint);
    Get<GameFlags>().Set(GameFlag::AllAdsRemoved);
    Get<AdSystem>().ShowReward(AdPlacement::RewardPoint);
    EXPECT_THAT(_answers, ElementsAre(false, true));
}

TEST_F(AdsTest, InterstitialsKeepTheirDistance)
{
    _tune = [](BalanceConfig& balance) { balance.InterstitialRepeatConfig = {4, 5, 8}; };
    Start();
    Get<GameFlags>().RemoveFlag(GameFlag::OpenedUpgradeWindow);
    const auto shownAfter = [&](float seconds, bool isMoment = false) {
        // Forgetting earlier interstitials first makes the result count only those of this stretch
        // of time.
        _ads.Shown.clear();
        Run(seconds);
        if (isMoment)
            Get<InterRepeatSystem>().ShowInter(AdPlacement::PrisonerInJail);
        return _ads.Count(AdFormat::Interstitial);
    };

    EXPECT_EQ(shownAfter(10, true), 0);
    // Ten seconds and a fitting moment were not enough; setting this flag brings the first
    // interstitial at once, without a frame in between.
    Get<GameFlags>().Set(GameFlag::FreeRewardedCase);
    EXPECT_EQ(_ads.Count(AdFormat::Interstitial), 1);
    EXPECT_EQ(shownAfter(4.9f, true), 0);
    // 4.9 + 0.2 = 5.1 seconds since the last one, just past the 5 that a moment needs. Without a
    // moment the limit is 8, so the 7 seconds that follow bring none.
    EXPECT_EQ(shownAfter(0.2f, true), 1);
    EXPECT_EQ(shownAfter(7), 0);

    // A watched reward starts the wait anew: 7 + 7.9 seconds would be well past 8, yet nothing
    // comes until 7.9 + 0.2 = 8.1 seconds after the reward.
    Get<AdSystem>().ShowReward(AdPlacement::RewardPoint);
    _ads.Watch();
    EXPECT_EQ(shownAfter(7.9f), 0);
    EXPECT_EQ(shownAfter(0.2f), 1);

    _ads.Interstitial.OnDisplayFailed.Raise({}, {});
    EXPECT_EQ(_analytics.Reported.back(), "inter_error_display placement=PlayerAFK");

    // A game that is loaded after the tutorial still asks, but shows none.
    SaveAndRestart();
    EXPECT_EQ(shownAfter(4.1f), 0);
    EXPECT_EQ(_analytics.Reported.back(), "inter_request placement=PlayerAFK");
}

TEST_F(AdsTest, TheStandInStopsTheGameAndRewardsPatience)
{
    const TemporaryFolder folder;
    _options.DataFolder = folder.Path();
    // Binding only the settings leaves the fake advertisements out, so the game shows its own card
    // and writes its analytics to the data folder.
    _options.Prepare = [this](Container& container) { container.BindInstance(_settings); };
    StartListening();

    const Clock& clock = _game->GetEngine().GetClock();
    // Closing after 2.5 seconds earns nothing, after 3.1 it does. The game clock stands still to
    // the last digit meanwhile, so the card can't measure its time by it.
    for (const float seconds : {2.5f, 3.1f})
    {
        const double time = clock.Time();
        Get<AdSystem>().ShowReward(AdPlacement::RewardPoint);
        Run(seconds);
        EXPECT_EQ(clock.Time(), time);
        PostTap(_game->GetEngine(), ScreenCenter(Get<StandInAds>().Card().CloseButton().Object()));
        Run(0.1f);
        EXPECT_GT(clock.Time(), time);
    }
    EXPECT_THAT(_answers, ElementsAre(false, true));

    std::ostringstream file;
    file << std::ifstream(folder.Path() / "analytics.jsonl").rdbuf();
    EXPECT_THAT(
        file.str(),
        HasSubstr(R"({"service":"reporter","event":"reward_showed","parameters":{"placement":"RewardPoint"}})"));
}

TEST_F(AdsTest, AfterTheInterstitialOfAClosedUpgradeWindowTheWindowIsGoneAndADragWalks)
{
    // The stand-in advertisements, and interstitials as often as they may come.
    _tune = [](BalanceConfig& balance) {
        // The long idle limit keeps an idle interstitial from mixing in, so the card awaited below
        // can only come from closing the window.
        balance.InterstitialRepeatConfig = {.FirstInterDelay = 1, .InteractTimeout = 0, .AFKTimeout = 1000};
    };
    _options.Prepare = [this](Container& container) {
        container.BindInstance(_settings);
        BindTunedBalance(container);
    };
    Start();
    Engine& engine = _game->GetEngine();
    const AdCard& card = Get<StandInAds>().Card();
    const auto closeCard = [&] {
        PostTap(engine, ScreenCenter(card.CloseButton().Object()));
        Run(0.8f);
    };
    Get<GameFlags>().RemoveFlag(GameFlag::OpenedUpgradeWindow);
    Get<GameFlags>().Set(GameFlag::FreeRewardedCase);
    Run(0.1f);
    // Setting the flag has already brought up the first interstitial; it has to be gone before the
    // window can be tapped.
    closeCard();
    Run(1.1f);

    auto& window = *Get<WindowsSystem>().GetWindow<UpgradePoliceWindow>();
    window.Open({1});
    Run(0.8f);
    PostTap(engine, ScreenCenter(window.GetCloseButton()->Object()));
    Run(0.8f);
    ASSERT_TRUE(card.IsOpen());
    closeCard();
    EXPECT_TRUE(window.IsClosed());
    EXPECT_FALSE(window.Object().IsActiveSelf());

    const Vec3 start = Get<PlayerView>().PlayerPosition();
    const Vec2 anchor{270, 300};
    // The finger goes down and moves 60 pixels aside; the officer walks only if neither the card
    // nor the window still takes the touch.
    engine.GetInput().Post({PointerPhase::Down, anchor});
    engine.GetInput().Post({PointerPhase::Move, anchor + Vec2(60, 0)});
    Run(0.5f);
    EXPECT_GT(glm::distance(Get<PlayerView>().PlayerPosition(), start), 0.5f);
}

TEST(AdTypeTest, TranslatesPlacements)
{
    // The two enumerations run in parallel, seven apart: placement 15 is reward type 8, and 34 is
    // 27. Inserting a value in the middle of either breaks this.
    for (int value = 15; value <= 34; ++value)
        EXPECT_EQ(static_cast<int>(PlacementToRewardType(static_cast<AdPlacement>(value))), value - 7);
    for (const AdPlacement placement : {AdPlacement::None, AdPlacement::FirstHard, AdPlacement::UpgradeWindowClosed})
        EXPECT_EQ(PlacementToRewardType(placement), AdRewardType::other);
}

} // namespace

} // namespace cellblock
