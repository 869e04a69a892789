/*
 * Checks the events that leave the game by two roads: `Reported` holds what the game's own
 * reporter receives, `Published` what goes to the publisher's kit, under other names and with
 * other parameters. Most tests start the game, act on its systems or raise events, and compare the
 * text of both lists. The rest cover the frame rate meter, the forwarding of logged errors and the
 * phone's notifications. `Launch` is used in place of `Start` where the events of a started level
 * would be in the way.
 */
#include "game/core/AppEventProvider.h"
#include "game/core/GameSettings.h"
#include "game/core/GameSystem.h"
#include "game/core/LevelSystem.h"
#include "game/services/analytics/AnalyticsSystem.h"
#include "game/services/notifications/PushNotificationAndroid.h"
#include "game/services/notifications/PushNotificationSystem.h"
#include "game/services/publisher/CorvaneIntegration.h"
#include "game/services/publisher/FpsMeasureTool.h"
#include "support/GameTest.h"

namespace cellblock
{

namespace
{

using namespace testing;
using AnalyticsTest = GameTest;

TEST_F(AnalyticsTest, ReportsTheStart)
{
    Start();
    EXPECT_THAT(_analytics.Reported, ElementsAre("banner_showed", "level_start id=1"));
    EXPECT_THAT(
        _analytics.Published,
        ElementsAre(
            "Init GPU= CPU= RAM=0 screen_res_x=540 screen_res_y=1170 corvane_sdk_ver=1.0.0 adjust_environment=Sandbox",
            "screen:=menu", "level_id:=level_1", MatchesRegex("level_start level_id=level_1 time=[12] ad_time=0"),
            "screen:=game"));

    SaveAndRestart();
    EXPECT_THAT(_analytics.Published, Contains(StartsWith("Init ")).Times(1));
}

TEST_F(AnalyticsTest, ReportsMoneyEveryHalfMinuteAndALevelEveryMinute)
{
    Start();
    auto& game = Get<GameSystem>();
    // The fraction is dropped, so 12.7 counts as 12 for room 1. The money from a task falls under
    // none of the listed sources and shows in no column.
    game.AddCurrency(GameParamType::Soft, 12.7f, SoftReceivedPlace::cashier_2_room_1);
    game.AddCurrency(GameParamType::Soft, 100, SoftReceivedPlace::task);
    Get<LevelSystem>().UpdateCurrentRoom(2);
    // Spending is booked on the current room, which is why the room changes first and the 50
    // appear as room_2=-50.
    game.SpendCurrency(GameParamType::Soft, 50);
    // A minute and a little holds two half-minute reports. The first carries the sums, the second
    // only zeros, which shows that the sums are cleared once reported.
    Run(60.1f);

    const std::string zeros = " swat_mission=0 auto_income_room_1=0 auto_income_room_2=0 reward_case=0";
    EXPECT_THAT(_analytics.Reported,
                IsSupersetOf({"transaction type=income room_1=12 room_2=0 room_3=0 room_4=0" + zeros,
                              "transaction type=spend room_1=0 room_2=-50 room_3=0 room_4=0" + zeros,
                              "transaction type=income room_1=0 room_2=0 room_3=0 room_4=0" + zeros}));
    EXPECT_THAT(_analytics.Reported, IsSupersetOf({"level_finish id=1", "level_start id=2"}));
    // The publisher gets null where the reporter gets 0 for a source without income.
    EXPECT_THAT(_analytics.Published, Contains(HasSubstr("room_2=-50 room_3=0 room_4=0 swat_mission=null")));
    EXPECT_THAT(_analytics.Published, Contains(MatchesRegex("level_end level_id=level_1 result=win time=(59|60) "
                                                            "ad_time=0 fps_avg=(59|60) fps_perc_1=.. fps_perc_5=..")));
}

TEST_F(AnalyticsTest, GivesEachServiceItsOwnNames)
{
    Start();
    // Drops the events of the start, so that the exact lists below hold only what is raised here.
    _analytics = {};
    auto& events = Get<AppEventProvider>();
    events.TriggerEvent(GameEvents::TutorialStepComplete, {1, 2, 3, 4, TutorialStepAction::BuyCop});
    events.TriggerEvent(GameEvents::BuyPoint, {2, 7});
    events.TriggerEvent(GameEvents::BuyUpgrade, {GameParamType::ClerkCount});
    events.TriggerEvent(GameEvents::AdOffer, {AdRewardType::vip_prisoner});
    // Neither list below has an entry for this event: it is raised to show that it goes to no
    // service.
    events.TriggerEvent(GameEvents::CameraMoved);

    EXPECT_THAT(_analytics.Reported, ElementsAre("tutorial step=level_1_room_2_part_3_step_4", "buy_point point=2_7",
                                                 "upgrade param=ClerkCount", "ad_offer type=vip_prisoner"));
    // The reporter takes the tutorial step as one name, the publisher as a name and a separate
    // number: step 4 leaves the name and becomes step_num.
    EXPECT_THAT(_analytics.Published,
                ElementsAre("tutoral step_name=level_1_room_2_part_3 step_num=4",
                            "unlock content_id=point_2_7 condition=buy",
                            "unlock content_id=upgrade_ClerkCount condition=buy", "ad_offer reward_type=vip_prisoner"));
}

TEST_F(AnalyticsTest, ThePublishersEventsWaitForItsKitAndCountMilestones)
{
    Launch();
    auto& publisher = Get<CorvaneIntegration>();
    // These twelve calls come before the first frame, so they have to be kept until the kit is
    // ready and then sent without losing one.
    for (int level = 0; level < 6; ++level)
    {
        publisher.RaiseLevelStartEvent("a", true);
        publisher.RaiseLevelFinishedEvent("a", LevelFinishedResult::lose, "fell");
    }
    EXPECT_THAT(_analytics.Published, IsEmpty());

    Run(FRAME);
    EXPECT_THAT(_analytics.Published,
                Contains("level_end level_id=a result=lose time=0 ad_time=0 reason=fell").Times(6));
    // Six rounds pass the milestone of five; it is sent once and not again for the sixth. Lost
    // levels count too.
    EXPECT_THAT(_analytics.Published, Contains("opt_lvl_5").Times(1));
}

TEST(FpsMeasureToolTest, TakesOneReadingASecondAndInterpolatesItsPercentiles)
{
    FpsMeasureTool tool;
    tool.Start();
    for (const float frames : {32.0f, 2.0f})
    {
        // The two ticks add up to one second, and the reading comes from the length of the last
        // frame: 32, then 2. Counting ticks would give 2 both times. Powers of two keep the sums
        // exact.
        tool.Tick(1 - 1 / frames);
        tool.Tick(1 / frames);
    }
    const std::optional<FpsMeasureTool::Result> result = tool.Stop();
    ASSERT_TRUE(result);
    EXPECT_EQ(result->Average, 17);
    // Between the readings 2 and 32 the percentiles lie at 2 + 0.01 * 30 = 2.3 and 2 + 0.05 * 30 =
    // 3.5; the fractions are cut off.
    EXPECT_EQ(result->Percentile1, 2);
    EXPECT_EQ(result->Percentile5, 3);
    EXPECT_FALSE(tool.IsRunning());
}

TEST_F(AnalyticsTest, ReportsErrorsWithoutRecursing)
{
    struct FailingReporter final : IEventReporter
    {
        int Reports = 0;

        void ReportEvent(std::string_view, const AnalyticsParameters&) override { ++Reports; }
        void SendEventsBuffer() override { throw std::runtime_error("no network"); }
    } reporter;

    Launch();
    Container& container = _game->GetEngine().GetContainer();
    Log& log = _game->GetEngine().GetLog();
    log.Warning("a warning");
    log.Error("an error");
    // Only the error is forwarded; the warning before it leaves no event.
    EXPECT_THAT(_analytics.Reported, ElementsAre("error condition=an error stacktrace="));

    container.Unbind<IEventReporter>();
    container.BindInstance<IEventReporter>(reporter);
    // Building the system doesn't subscribe it to the log; that takes `Connect`, so the next error
    // goes uncounted.
    AnalyticsSystem unconnected(container);
    log.Error("before the connection");
    EXPECT_EQ(reporter.Reports, 0);

    unconnected.Connect();
    _errors.clear();
    log.Error("after it");
    EXPECT_EQ(reporter.Reports, 1);
    // The failed sending is logged as an error of its own but not reported in turn, so `Reports`
    // stays at 1. Otherwise each failure would cause the next.
    EXPECT_THAT(std::exchange(_errors, {}), ElementsAre("after it", "no network"));
}

TEST_F(AnalyticsTest, NotificationsHaveAChannelButNoTimesYet)
{
    Start();
    Container& container = _game->GetEngine().GetContainer();
    Get<GameSettings>().SetDisablePushNotification(false);
    PushNotificationSystem(container).UpdateNotifications(false);
    EXPECT_EQ(_devices.Notifications.Channels.size(), 1);
    EXPECT_THAT(_devices.Notifications.Scheduled, IsEmpty());

    PushNotificationAndroid(container).SendNotification(7, "Title", "Text", 60);
    // The delay is in seconds, so 60 is one minute. No frame runs between the call and the
    // comparison, so the times can be equal.
    EXPECT_EQ(_devices.Notifications.Scheduled.at(7).FireTime,
              _game->GetEngine().GetClock().Now() + std::chrono::minutes(1));
}

} // namespace

} // namespace cellblock
