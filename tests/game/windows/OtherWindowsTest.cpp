#include "engine/ui/UiSystem.h"
#include "game/core/ConnectionSystem.h"
#include "game/core/GameSettings.h"
#include "game/core/LevelSystem.h"
#include "game/core/ProjectSettings.h"
#include "game/progression/BoostSystem.h"
#include "game/ui_framework/BaseButton.h"
#include "game/ui_framework/WindowBack.h"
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
#include "game/windows/upgrades/UpgradePoliceWindow.h"
#include "support/InterfaceTest.h"

namespace cellblock
{
namespace
{

using OtherWindowsTest = InterfaceTest;

TEST_F(OtherWindowsTest, LoadingProgressIsTruncated)
{
    auto& window = Window<LoadingWindow>();
    EXPECT_FALSE(window.Object().IsActiveSelf());
    EXPECT_EQ(Label(window, "Bar/Label"), "100%");
    window.UpdateProgress(0.999f);
    EXPECT_EQ(Label(window, "Bar/Label"), "99%");
}

TEST_F(OtherWindowsTest, HintLeavesThePointerToTheJoystick)
{
    auto& hint = Window<TutorialWindow>();
    hint.Open("Walk");
    Run(SETTLE);
    EXPECT_EQ(GetEngine().GetUi().HitTest(ScreenCenter(Child(hint, "Window")))->Object().Name, "Joystick");
}

TEST_F(OtherWindowsTest, MainMenuFollowsTheMoneyAndPlays)
{
    int plays = 0;
    Get<LevelSystem>().OnPlayLevel.Add([&plays] { ++plays; });
    auto& window = Open<MainWindow>();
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
    for (const char* button : {"Music/Button", "Sound/Button", "Sound/Button", "Rate/Button", "Links/Terms"})
        TapOn(*Child(window, "Window/Sheet").Find(button));

    EXPECT_TRUE(Get<GameSettings>().MuteMusic());
    EXPECT_FALSE(Get<GameSettings>().MuteSound());
    EXPECT_EQ(Label(window, "Window/Sheet/Music/Button/Label"), "Off");
    EXPECT_EQ(Label(window, "Window/Sheet/Sound/Button/Label"), "On");
    EXPECT_THAT(_devices.Links.Opened, testing::ElementsAre(_settings.GooglePlayLink, _settings.TermsLink));
    EXPECT_TRUE(_devices.Preferences.HasKey("IsAppRated"));
}

TEST_F(OtherWindowsTest, RetryChecksTheConnectionAndPrivacyIsLeftByItsButton)
{
    int checks = 0;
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
    for (const auto& boost : Get<BoostSystem>().Boosts())
        boost->SetReady();
    for (const Screen& screen : {Screen{{540, 1170}}, Screen{{720, 1280}}, Screen{{768, 1024}}, Screen{{1280, 720}},
                                 Screen{{540, 1170}, {0, 40, 0, 70}}})
    {
        SCOPED_TRACE(screen.Size.x);
        GetEngine().GetScreen() = screen;
        Run(SETTLE);
        expectInReach(Window<GameWindow>());

        const auto check = [&](BaseWindow& window, WindowArgs list = {}) {
            window.Open(list);
            Run(SETTLE);
            expectInReach(window);
            window.Close();
        };
        check(Window<UpgradePoliceWindow>(), {1});
        check(Window<RewardWindow>(), {RewardWindowData{}});
        check(Window<SkillsWindow>());
        check(Window<GameSettingsWindow>());
        check(Window<PrivacyPolicyWindow>());
    }
}

} // namespace
} // namespace cellblock
