/*
 * Opens the remaining windows and checks their behaviour, then measures the layout of the HUD and
 * of many windows on screens of several shapes. The behaviour tests tap buttons and read money,
 * settings and recorded links. The layout tests hand an expectation to a shared loop, which
 * switches the screen, lets things settle and applies it to the HUD and to each window it is
 * given. Small rectangle helpers turn labels and images into screen areas that can be compared.
 * Before measuring, the layout tests bring the game into a demanding state, with ready offers, a
 * visible finger or very large numbers.
 */
#include "engine/ui/Image.h"
#include "engine/ui/UiSystem.h"
#include "game/core/ConnectionSystem.h"
#include "game/core/GameSettings.h"
#include "game/core/LevelSystem.h"
#include "game/core/ProjectSettings.h"
#include "game/core/balance/BalanceConfig.h"
#include "game/progression/BoostSystem.h"
#include "game/progression/SWATMissionsSystem.h"
#include "game/progression/UpgradePlayerSystem.h"
#include "game/ui_framework/BaseButton.h"
#include "game/ui_framework/TutorialArrow.h"
#include "game/ui_framework/WindowBack.h"
#include "game/units/staff/AIPoliceSystem.h"
#include "game/windows/GameSettingsWindow.h"
#include "game/windows/LoadingWindow.h"
#include "game/windows/MainWindow.h"
#include "game/windows/NoConnectionWindow.h"
#include "game/windows/PrivacyPolicyWindow.h"
#include "game/windows/RewardWindow.h"
#include "game/windows/TutorialWindow.h"
#include "game/windows/VictoryWindow.h"
#include "game/windows/hud/GameWindow.h"
#include "game/windows/skills/SkillsWindow.h"
#include "game/windows/swat/SwatWindow.h"
#include "game/windows/tasks/TaskListWindow.h"
#include "game/windows/upgrades/UpgradePoliceWindow.h"
#include "support/InterfaceTest.h"

namespace cellblock
{
namespace
{

/// Tall and wide phones, a tablet, a landscape window, and a phone with a notch and a home bar.
const Screen SCREENS[] = {Screen{{540, 1170}}, Screen{{720, 1280}}, Screen{{768, 1024}}, Screen{{1280, 720}},
                          Screen{{540, 1170}, {0, 40, 0, 70}}};

/// The smallest upright rectangle of the screen around a rectangle of an object.
Rect OnScreen(const SceneObject& object, Rect local)
{
    // The limits start at the opposite extremes, so the first corner replaces both. The upper one
    // needs lowest(), because min() of a float is a tiny positive number.
    Vec2 low(std::numeric_limits<float>::max());
    Vec2 high(std::numeric_limits<float>::lowest());
    // All four corners are needed, since an object may be rotated and two opposite corners would
    // then miss part of its extent.
    for (const Vec2& corner :
         {local.Min, local.Max(), Vec2(local.Min.x, local.Max().y), Vec2(local.Max().x, local.Min.y)})
    {
        const Vec2 point = object.ToWorld({corner, 0});
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return {low, high - low};
}

/// Where the letters of a label are, rather than its whole rectangle.
Rect Letters(const Text& text)
{
    const Rect area = text.UiRect().LocalRect();
    // The preferred width belongs to the nominal size, so it is scaled to the size really drawn:
    // 200 wide at size 40 becomes 150 at size 30. Neither side may exceed the label's own
    // rectangle.
    const Vec2 size =
        glm::min(Vec2(text.PreferredWidth() * text.FittedSize() / text.Size(), text.FittedSize()), area.Size);
    // Alignment values 0, 1 and 2 become shares of 0, 0.5 and 1 of the free width. Letters 150
    // wide in an area of 200 start 25 in when the share is 0.5. Vertically they are taken to be
    // centred.
    const float share = static_cast<float>(text.Align()) / 2;
    const Vec2 start{area.Min.x + (area.Size.x - size.x) * share, area.Center().y - size.y / 2};
    return OnScreen(text.Object(), {start, size});
}

// The comparisons are strict, so rectangles that merely share an edge do not overlap.
bool Overlap(Rect a, Rect b)
{
    return glm::all(glm::lessThan(a.Min, b.Max())) && glm::all(glm::lessThan(b.Min, a.Max()));
}

// Edges may coincide here, so a rectangle lies within itself.
bool Within(Rect inner, Rect outer)
{
    return glm::all(glm::greaterThanEqual(inner.Min, outer.Min)) &&
           glm::all(glm::lessThanEqual(inner.Max(), outer.Max()));
}

class OtherWindowsTest : public InterfaceTest
{
protected:
    using Expectation = std::function<void(const BaseWindow&)>;

    /// Opens a window, holds the expectation against it once it has settled, and closes it.
    using Check = std::function<void(BaseWindow&, WindowArgs)>;

    /// On each screen in turn, holds the expectation against the HUD and against the windows that `checkAll` checks.
    void OnEveryScreen(const Expectation& expect, const std::function<void(const Check&)>& checkAll)
    {
        // The expectation is applied after the opening animation, when positions and sizes no
        // longer change. The window is closed again, so that it does not cover the next one.
        const Check check = [&](BaseWindow& window, WindowArgs list) {
            window.Open(list);
            Run(SETTLE);
            expect(window);
            window.Close();
        };
        for (const Screen& screen : SCREENS)
        {
            // The trace shows the width alone, and 540 stands for two entries: the plain phone and
            // the one with insets.
            SCOPED_TRACE(screen.Size.x);
            // Replaces the engine's screen in place, and the layout gets time to follow before
            // anything is measured. The HUD comes first, while no window has been opened on this
            // screen.
            GetEngine().GetScreen() = screen;
            Run(SETTLE);
            expect(Window<GameWindow>());
            checkAll(check);
        }
    }
};

TEST_F(OtherWindowsTest, LoadingProgressIsTruncated)
{
    auto& window = Window<LoadingWindow>();
    EXPECT_FALSE(window.Object().IsActiveSelf());
    // The bar is full and the window hidden once the game has started. Then 0.999 must give 99%,
    // where rounding would give 100%.
    EXPECT_EQ(Label(window, "Bar/Label"), "100%");
    window.UpdateProgress(0.999f);
    EXPECT_EQ(Label(window, "Bar/Label"), "99%");
}

TEST_F(OtherWindowsTest, HintLeavesThePointerToTheJoystick)
{
    auto& hint = Window<TutorialWindow>();
    hint.Open("Walk");
    Run(SETTLE);
    // The topmost element at the centre of the hint is the joystick, so the player can start
    // walking right through the text.
    EXPECT_EQ(GetEngine().GetUi().HitTest(ScreenCenter(Child(hint, "Window")))->Object().Name, "Joystick");
}

TEST_F(OtherWindowsTest, MainMenuFollowsTheMoneyAndPlays)
{
    int plays = 0;
    Get<LevelSystem>().OnPlayLevel.Add([&plays] { ++plays; });
    auto& window = Open<MainWindow>();
    // The money changes after the window was opened, so the label must follow it and not just be
    // filled once on opening.
    SetMoney(1250);
    EXPECT_EQ(Label(window, "Safe/Soft/Label"), "1.25K");

    TapOn(Child(window, "Play"));
    EXPECT_TRUE(window.IsClosed());
    EXPECT_EQ(plays, 1);
}

TEST_F(OtherWindowsTest, VictoryPaysItsRewardOnceAndMovesOn)
{
    const float expected = Money() + 70;
    SceneObject& play = Child(Open<VictoryWindow>({70}), "Window/Buttons/Play");
    // The second tap hits the same button shortly after the first. The reward of 70 may be added
    // once, and the level may advance by one.
    TapOn(play, 0.25f);
    TapOn(play);
    EXPECT_EQ(Money(), expected);
    EXPECT_EQ(Get<GameSystem>().Level(), 2);
}

TEST_F(OtherWindowsTest, SettingsToggleAndOpenTheirLinks)
{
    _settings.GooglePlayLink = "https://example.org/store";
    _settings.TermsLink = "https://example.org/terms";
    auto& window = Open<GameSettingsWindow>();
    // Music is pressed once and ends up off. Sound is pressed twice and is on again, which shows
    // that the button works both ways.
    for (const char* button : {"Music/Button", "Sound/Button", "Sound/Button", "Rate/Button", "Links/Terms"})
        TapOn(*Child(window, "Window/Sheet").Find(button));

    EXPECT_TRUE(Get<GameSettings>().MuteMusic());
    EXPECT_FALSE(Get<GameSettings>().MuteSound());
    EXPECT_EQ(Label(window, "Window/Sheet/Music/Button/Label"), "Off");
    EXPECT_EQ(Label(window, "Window/Sheet/Sound/Button/Label"), "On");
    // The links are recorded by the test devices in the order of the taps: the store from the
    // rating button, then the terms.
    EXPECT_THAT(_devices.Links.Opened, testing::ElementsAre(_settings.GooglePlayLink, _settings.TermsLink));
    EXPECT_TRUE(_devices.Preferences.HasKey("IsAppRated"));
}

TEST_F(OtherWindowsTest, RetryChecksTheConnectionAndPrivacyIsLeftByItsButton)
{
    int checks = 0;
    // Counts each answer of the connection check, whichever way it turns out.
    Get<ConnectionSystem>().Connected.Add([&checks](bool) { ++checks; });
    TapOn(Child(Open<NoConnectionWindow>(), "Window/Sheet/Retry"));
    EXPECT_EQ(checks, 1);

    Get<WindowsSystem>().CloseAllWindows();
    auto& privacy = Open<PrivacyPolicyWindow>();
    ASSERT_TRUE(privacy.IsOpened());
    TapOn(Child(privacy, "Window/Sheet/Continue"));
    EXPECT_TRUE(privacy.IsClosed());
}

TEST_F(OtherWindowsTest, EveryButtonIsInReachWithinTheSafeAreaOfEveryScreen)
{
    // A button passes if its whole area lies in the safe area and a touch at its centre reaches
    // that very button. The second part finds buttons covered by something drawn later. Buttons
    // that carry a WindowBack are exempt from both.
    const auto expectInReach = [this](const BaseWindow& window) {
        const Rect safe = GetEngine().GetScreen().SafeArea();
        for (const BaseButton* button : window.Object().GetComponentsInChildren<BaseButton>())
        {
            if (button->Object().GetComponent<WindowBack>())
                continue;

            SCOPED_TRACE(button->Object().Path());
            const Rect area = button->UiRect().WorldRect();
            EXPECT_TRUE(safe.Contains(area.Min) && safe.Contains(area.Max()));
            EXPECT_EQ(&GetEngine().GetUi().HitTest(area.Center())->Object(), &button->Object());
        }
    };

    Get<GameFlags>().Set(GameFlag::FirstTask);
    // Ready boosts put their offers on display, so those buttons are measured too.
    for (const auto& boost : Get<BoostSystem>().Boosts())
        boost->SetReady();
    OnEveryScreen(expectInReach, [this](const Check& check) {
        check(Window<UpgradePoliceWindow>(), {1});
        check(Window<RewardWindow>(), {RewardWindowData{}});
        check(Window<SkillsWindow>(), {});
        check(Window<GameSettingsWindow>(), {});
        check(Window<PrivacyPolicyWindow>(), {});
    });
}

TEST_F(OtherWindowsTest, NoFingerCoversAHudNumberAndNoHudPanelLetsTheWorldThrough)
{
    const auto expectClear = [this](const BaseWindow& window) {
        const TutorialArrow& finger = *Get<SceneData>().Arrow();
        // Without a visible finger the overlap check would pass without testing anything.
        EXPECT_TRUE(finger.Object().IsActiveInHierarchy());
        const std::vector<Text*> texts = window.Object().GetComponentsInChildren<Text>();
        for (const Text* text : texts)
        {
            if (text->GetText().empty())
                continue;

            SCOPED_TRACE(text->Object().Path() + " \"" + text->GetText() + "\"");
            const Rect letters = Letters(*text);
            // Only texts with a digit are guarded against the finger; it may lie over plain words.
            if (std::ranges::any_of(text->GetText(), ::isdigit))
            {
                for (const Image* hand : finger.Object().GetComponentsInChildren<Image>())
                    EXPECT_FALSE(Overlap(OnScreen(hand->Object(), hand->UiRect().LocalRect()), letters));
            }

            // Whatever is drawn right behind the letters hides the world.
            const std::vector<ShownElement>& shown = GetEngine().GetUi().Shown();
            // The list is in drawing order, so walking back from the text meets the nearest
            // element beneath it first.
            auto behind = std::ranges::find(shown, text, &ShownElement::Element);
            ASSERT_NE(behind, shown.end());
            const Image* panel = nullptr;
            while (!panel && behind != shown.begin())
            {
                const auto* image = dynamic_cast<const Image*>((--behind)->Element);
                // An image counts as background only if it is completely filled and holds all the
                // letters. A half full bar or a small icon is passed over, and the search goes on
                // below it.
                if (image && image->FillAmount() >= 1 && Within(letters, image->UiRect().WorldRect()))
                    panel = image;
            }
            ASSERT_NE(panel, nullptr);
            // The first such image has to be fully opaque. A solid one further down does not make
            // up for it.
            EXPECT_EQ(panel->GetColor().A, 1) << panel->Object().Path();
        }
    };

    // The task card shows its finger for a while when it has been left alone for a while.
    SetMoney(9'999'999);
    Get<GameFlags>().Set(GameFlag::FirstTask);
    // Just past the ten seconds of idling after which the finger appears. The whole round of
    // screens has to fit into the time it stays visible.
    Run(10.2f);
    // No windows are passed on, so this round covers the HUD alone.
    OnEveryScreen(expectClear, [](const Check&) {});
}

TEST_F(OtherWindowsTest, EveryLabelStaysReadableWithinTheSafeAreaWithTheLargestNumbers)
{
    // Text may shrink to fit, but not below this share of its nominal size: a label of size 40
    // must still be drawn at 28 or more.
    constexpr float SMALLEST_SHRINK = 0.7f;
    const auto expectReadable = [this](const BaseWindow& window) {
        const Rect safe = GetEngine().GetScreen().SafeArea();
        for (const Text* text : window.Object().GetComponentsInChildren<Text>())
        {
            if (text->GetText().empty())
                continue;

            SCOPED_TRACE(text->Object().Path() + " \"" + text->GetText() + "\"");
            const Rect area = text->UiRect().WorldRect();
            EXPECT_TRUE(safe.Contains(area.Min) && safe.Contains(area.Max()));
            EXPECT_GE(text->FittedSize(), SMALLEST_SHRINK * text->Size());
        }
    };

    // The longest task text with the largest count, every upgrade at its dearest level, and more money than any
    // price or reward of the balance. The offers stay, so that none is caught sliding away.
    _tune = [](BalanceConfig& balance) {
        balance.MainWindowOfferDuration = 1e6f;
        // The maximum over a range is returned by value, so this is a copy whose life the
        // reference extends. It stays intact while the first task is overwritten below.
        const auto& longest =
            std::ranges::max(balance.Tasks, {}, [](const TaskConfig& task) { return task.TaskText.size(); });
        balance.Tasks.front().TaskText = longest.TaskText;
        // Text and count are sought separately and may come from different tasks, which makes the
        // first task worse than any real one.
        balance.Tasks.front().ActionCount = std::ranges::max(balance.Tasks, {}, &TaskConfig::ActionCount).ActionCount;
    };
    // The changed balance takes effect with this start, so the flags and upgrades have to come
    // after it.
    Start();
    Get<GameFlags>().Set(GameFlag::FirstTask);
    Get<GameFlags>().Set(GameFlag::VisitorsUnlocked);
    const auto& balance = Get<BalanceConfig>();
    // Levels count from zero: with five configured values the loop stops at level 4, the last one.
    // The signed size keeps the comparison between signed numbers.
    for (const UpgradeParamConfig& config : balance.UpgradePlayerParamConfig)
        while (Get<UpgradePlayerSystem>().GetLevel(config.Type) + 1 < std::ssize(config.ParamValueConfigs))
            Get<UpgradePlayerSystem>().UpgradeParam(config.Type);
    for (const UpgradeParamConfig& config : balance.UpgradePoliceParamConfig)
        while (Get<AIPoliceSystem>().GetLevel(config.Type) + 1 < std::ssize(config.ParamValueConfigs))
            Get<AIPoliceSystem>().UpgradeParam(config.Type);
    // Set after the upgrades, so nothing they do to the balance can make the displayed number
    // smaller.
    SetMoney(9'999'999);
    Get<GameSystem>().AddCurrency(GameParamType::Hard, 99'999);
    // Waits out the interval so that a mission exists before its car arrives, which gives the SWAT
    // window real contents.
    Run(balance.SwatMissionSettings.MissionInterval + 1);
    Get<SWATMissionsSystem>().CarArrived();
    for (const auto& boost : Get<BoostSystem>().Boosts())
    {
        // Boosts that are already ready or running are left as they are.
        if (!boost->IsReady() && !boost->IsActive())
            boost->SetReady();
    }
    // The result is a temporary copy, and binding a reference to its member keeps the whole copy
    // alive to the end of the test.
    const std::string& longestHint = std::ranges::max(balance.Tutorial, {}, [](const TutorialConfig& step) {
                                         return step.StepActionParam2.size();
                                     }).StepActionParam2;

    constexpr int REWARD = 99'999;
    // The entries fill different fields: two have both rewards, one has just the ad reward, and
    // one has a long subtitle in place of numbers. Each is opened on every screen.
    const RewardWindowData rewards[] = {
        {.Placement = AdPlacement::RewardedCase, .BaseReward = REWARD, .AdReward = REWARD, .IconName = "RewardedCase"},
        {.Placement = AdPlacement::RewardPoint, .BaseReward = REWARD, .AdReward = REWARD, .IconName = "BonusSoft"},
        {.Placement = AdPlacement::VIPPrisoner, .AdReward = REWARD, .IconName = "Prisoner_Brute"},
        {.Placement = AdPlacement::BoostPrisoner, .SubTitle = "VIP prisoners Increase your Income X2 for 180 seconds"},
    };
    OnEveryScreen(expectReadable, [&](const Check& check) {
        // The window depends on the room it is opened for, so it is measured once for each number
        // from 0 to 4.
        for (int room = 0; room <= 4; ++room)
            check(Window<UpgradePoliceWindow>(), {room});
        for (const RewardWindowData& data : rewards)
            check(Window<RewardWindow>(), {data});
        check(Window<SkillsWindow>(), {});
        check(Window<TaskListWindow>(), {});
        check(Window<SwatWindow>(), {});
        check(Window<GameSettingsWindow>(), {});
        check(Window<PrivacyPolicyWindow>(), {});
        check(Window<NoConnectionWindow>(), {});
        check(Window<VictoryWindow>(), {REWARD});

        // The hint is opened with a text and not with window arguments, so the shared check does
        // not fit and its steps are repeated here: open, settle, measure, close.
        auto& hint = Window<TutorialWindow>();
        hint.Open(longestHint);
        Run(SETTLE);
        expectReadable(hint);
        hint.Close();
    });
}

} // namespace
} // namespace cellblock
