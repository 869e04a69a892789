/*
 * Checks how WindowsSystem admits, refuses and closes windows, and how taps reach their buttons.
 * Listeners added in SetUp write openings as "+Name" and closings as "-Name" into _heard, so a
 * test can compare the exact order of events. Open() and the tap helpers drive real windows, with
 * SETTLE as the wait for animations. The last test needs no game and calls SafeAreaData directly.
 */
#include "engine/ui/RectTransform.h"
#include "game/ui_framework/BaseGamePlayElement.h"
#include "game/ui_framework/ButtonEvents.h"
#include "game/ui_framework/CloseWindowButton.h"
#include "game/ui_framework/SafeAreaData.h"
#include "game/windows/GameSettingsWindow.h"
#include "game/windows/RewardWindow.h"
#include "game/windows/hud/GameWindow.h"
#include "game/windows/skills/SkillsWindow.h"
#include "game/windows/swat/SwatWindow.h"
#include "support/InterfaceTest.h"

namespace cellblock
{
namespace
{

class WindowsSystemTest : public InterfaceTest
{
protected:
    void SetUp() override
    {
        // The listeners are added after the base set-up, so windows opened by it leave no trace in
        // _heard.
        InterfaceTest::SetUp();
        Windows().WindowOpenedEvent.Add([this](BaseWindow& window) { _heard.push_back("+" + window.Object().Name); });
        Windows().WindowClosedEvent.Add([this](BaseWindow& window) { _heard.push_back("-" + window.Object().Name); });
    }

    WindowsSystem& Windows() { return Get<WindowsSystem>(); }

    void TapBackdrop()
    {
        PostTap(GetEngine(), {5, 200});
        Run(SETTLE);
    }

    std::vector<std::string> _heard;
};

TEST_F(WindowsSystemTest, SecondStackedWindowIsRefusedAndNotQueued)
{
    auto& skills = Open<SkillsWindow>();
    // Asking for the window that is already open gives null, while asking for another stacked one
    // gives that window, still closed. After the first closes nothing opens by itself, so the
    // refused request was dropped.
    EXPECT_EQ(Windows().OpenWindow<SkillsWindow>(), nullptr);
    EXPECT_TRUE(Windows().OpenWindow<GameSettingsWindow>()->IsClosed());

    TapOn(*skills.GetCloseButton());
    EXPECT_FALSE(Windows().IsWindowOpened());
    EXPECT_THAT(_heard, testing::ElementsAre("+SkillsWindow", "-SkillsWindow"));
    EXPECT_EQ(Windows().GetWindow<BaseWindow>(), nullptr);
}

TEST_F(WindowsSystemTest, UnstackedWindowClosesTheStackedOneWhichIsAnnouncedTwice)
{
    // GameWindow is closed first so that the later Open is a real opening, and the list is cleared
    // to leave out these preparations.
    Window<GameWindow>().Close();
    Open<SkillsWindow>();
    _heard.clear();

    Open<GameWindow>();
    // The stacked window's close is announced once before the new window's opening and once more
    // after it.
    EXPECT_THAT(_heard, testing::ElementsAre("-SkillsWindow", "+GameWindow", "-SkillsWindow"));
}

TEST_F(WindowsSystemTest, WindowClosedWhileOpeningReportsOnlyItsClose)
{
    auto& skills = Window<SkillsWindow>();
    skills.Opened.Add([](BaseWindow&) { ADD_FAILURE(); });
    skills.Open();
    Run(0.05f);
    // Game time is stopped before the close, which must nevertheless finish, so closing may not
    // depend on scaled time. The Opened listener fails the test if the interrupted opening still
    // reports.
    GetEngine().GetClock().TimeScale = 0;
    skills.Close();
    Run(SETTLE);
    EXPECT_TRUE(skills.IsClosed());
    EXPECT_FALSE(skills.Object().IsActiveSelf());
}

TEST_F(WindowsSystemTest, WindowWithNothingToShowDoesNotHoldTheStack)
{
    EXPECT_TRUE(Open<SwatWindow>().IsClosed());
    EXPECT_TRUE(Open<RewardWindow>({7}).IsClosed());
    EXPECT_FALSE(Windows().IsWindowOpened());
    EXPECT_THAT(_heard, testing::IsEmpty());
}

TEST_F(WindowsSystemTest, BackdropClosesOnlyWhileTheCrossIsShown)
{
    auto& window = Open<RewardWindow>({RewardWindowData{.LockClose = true}});
    TapBackdrop();
    ASSERT_TRUE(window.IsOpened());

    // The backdrop did nothing while LockClose was set. The ad button closes the window instead,
    // which lets it be opened again without the lock.
    TapOn(window.AdButton());
    Open<RewardWindow>({RewardWindowData{}});
    TapBackdrop();
    EXPECT_TRUE(window.IsClosed());
}

TEST_F(WindowsSystemTest, ButtonRunsOnceForTwoQuickTapsAndObeysTheTutorialLock)
{
    auto& window = Open<RewardWindow>({RewardWindowData{}});
    auto& events = Get<ButtonEvents>();
    _heard.clear();
    events.ClickSoundEvent.Add([this](int sound) { _heard.push_back("sound " + std::to_string(sound)); });
    events.AnyButtonClickedEvent.Add([this] { _heard.push_back("any"); });
    // As a tutorial button it blocks the others: the first tap on the ad button leaves no entry.
    // The second of two taps 0.05 seconds apart is ignored too, so one sound, one callback and one
    // "any" remain.
    window.GetButton().SetCallback([this] { _heard.push_back("callback"); }).MakeTutorialButton();

    TapOn(window.AdButton());
    TapOn(window.GetButton(), 0.05f);
    TapOn(window.GetButton());
    EXPECT_THAT(_heard, testing::ElementsAre("sound 1", "callback", "any"));

    // The lock ended with the tutorial button's click, so the ad button works now.
    TapOn(window.AdButton());
    EXPECT_TRUE(window.IsClosed());
}

TEST_F(WindowsSystemTest, ElementIsLiftedInPlaceAndPutBack)
{
    constexpr GamePlayElement KINDS[] = {GamePlayElement::Soft, GamePlayElement::Res1};
    const SceneObject& counter = Windows().GetGamePlayElement(GamePlayElement::Soft)->Object();
    const SceneObject* parent = counter.Parent();
    // Position is compared in the world, since the parent changes: moving to the overlay and back
    // must not shift the counter visibly.
    const Vec3 place = counter.Position();

    Windows().MoveToOverlay(KINDS);
    EXPECT_EQ(counter.Parent(), Get<SceneData>().WindowsOverlay());
    EXPECT_THAT(counter.Position(), IsNear(place, 0.01f));

    Windows().ReturnFromOverlay(KINDS);
    EXPECT_EQ(counter.Parent(), parent);
    EXPECT_THAT(counter.Position(), IsNear(place, 0.01f));
}

TEST(SafeAreaDataTest, PicksTheTableByDeviceAndOrientation)
{
    // Table values are fractions of the screen: 0.0419 of 2244 puts the lower edge near 94. In the
    // 500 by 1000 case the given insets decide instead, and 1000 - 10 - 20 leaves a height of 970.
    EXPECT_EQ(SafeAreaData::Get(DeviceType::None, {{1080, 2244}}),
              (Rect{{0, 0.04187192f * 2244}, {1080, 0.9236453f * 2244}}));
    EXPECT_EQ(SafeAreaData::Get(DeviceType::Pixel3XL_LSR, {{2000, 1000}}).Min, Vec2(0.05777027f * 2000, 0));
    EXPECT_EQ(SafeAreaData::Get(DeviceType::None, {{500, 1000}, {0, 10, 0, 20}}), (Rect{{0, 10}, {500, 970}}));
    EXPECT_THROW(SafeAreaData::Get(static_cast<DeviceType>(7), {}), std::invalid_argument);
}

} // namespace
} // namespace cellblock
