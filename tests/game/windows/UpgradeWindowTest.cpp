/*
 * Drives the upgrade window, and more briefly the skills, reward and mission windows, through
 * taps, then reads back levels, money and labels. Most tests set the money, open a room's page and
 * act on rows fetched anew from the window. Money and advertisements are the two ways to a level,
 * and the tests check that neither grants one without being paid for or watched. The value text
 * test stands apart: it calls a plain function and needs no running game.
 */
#include "engine/ui/Graphic.h"
#include "engine/ui/UiSystem.h"
#include "game/core/AppEventProvider.h"
#include "game/core/balance/BalanceConfig.h"
#include "game/progression/SWATMissionsSystem.h"
#include "game/progression/UpgradePlayerSystem.h"
#include "game/ui_framework/AdBaseButton.h"
#include "game/ui_framework/CloseWindowButton.h"
#include "game/ui_framework/WindowBack.h"
#include "game/windows/RewardWindow.h"
#include "game/windows/hud/GameWindow.h"
#include "game/windows/skills/SkillsWindow.h"
#include "game/windows/skills/SkillsWindowItem.h"
#include "game/windows/swat/SwatWindow.h"
#include "game/windows/upgrades/UpgradeItemUI.h"
#include "game/windows/upgrades/UpgradePoliceWindow.h"
#include "support/InterfaceTest.h"

namespace cellblock
{
namespace
{

class UpgradeWindowTest : public InterfaceTest
{
protected:
    UpgradePoliceWindow& OpenRoom(int roomId)
    {
        Window<UpgradePoliceWindow>().Open({roomId});
        Run(SETTLE);
        return Window<UpgradePoliceWindow>();
    }

    UpgradeItemUI& PlayerRow(int index) { return *Window<UpgradePoliceWindow>().GetPlayerUpgradeItems()[index]; }
};

TEST(UpgradeValueTextTest, WordsEachKindOfUpgrade)
{
    using enum GameParamType;
    const auto green = [](std::string now, std::string preview) {
        return now + "<color=#00DD1B>" + preview + "</color>";
    };
    const UpgradeStatus rising{.Level = 2, .Value = 10, .NextValue = 20.5f};
    // The last argument, 12, is the base time that Room1Speed shortens by a percentage: 10 gives
    // 12 * 0.90 = 10.8s and 20.5 gives 12 * 0.795 = 9.54s. An income value of 0 reads as x1, since
    // nothing multiplies it yet. SecurityCount previews a step of +1, not the next value. A capped
    // status has no green preview, and a type with no wording yields no text at all.
    const std::tuple<GameParamType, UpgradeStatus, std::optional<std::string>> cases[] = {
        {CollectRange, rising, green("Range: 10m", " -> 20.5m")},
        {ClerkSpeed, {.Level = 3, .IsCap = true, .Value = 1.4f}, "Value: 1.4"},
        {Room2Income, rising, green("Value: x10", " -> x20.5")},
        {Room2Income, {.Level = 1, .Value = 0, .NextValue = 2}, green("Value: x1", " -> x2")},
        {Room1Speed, rising, green("Value: 10.8s", " -> 9.54s")},
        {Room1Speed, {.Level = 1, .IsCap = true}, "0s"},
        {SecurityCount, rising, green("Policemans: 10", "+1")},
        {Soft, rising, std::nullopt},
    };
    for (const auto& [type, status, text] : cases)
        EXPECT_EQ(UpgradeValueText(type, status, 12), text) << EnumName(type);
}

TEST_F(UpgradeWindowTest, EachRoomShowsItsOwnPageOfRowsThatTheBalanceKnows)
{
    using enum GameParamType;
    // The index is the room id, and the entry is the parameter that the first row of that room's
    // page must carry.
    const GameParamType firstRows[] = {CriminalCapacity, SecurityCount, CashierRoom2, CashierRoom3, CashierRoom4};
    for (int room = 0; room < std::ssize(firstRows); ++room)
    {
        const auto rows = OpenRoom(room).Object().GetComponentsInChildren<UpgradeItemUI>();
        ASSERT_FALSE(rows.empty());
        EXPECT_EQ(rows.front()->ParamType(), firstRows[room]);
        for (const UpgradeItemUI* row : rows)
            EXPECT_EQ(row->Status().Level, 1) << row->Object().Path();
    }
}

TEST_F(UpgradeWindowTest, TwoQuickTapsDoNotOverdraw)
{
    // The dearer price pays for either row but not for both. With prices of 50 and 80 the player
    // has 80, keeps 30 after the first purchase, and the second row must refuse.
    const float price = static_cast<float>(std::max(PlayerRow(0).Status().Price, PlayerRow(1).Status().Price));
    SetMoney(price);
    OpenRoom(0);
    // Worked out before the tap, because buying changes the row's status.
    const float left = price - static_cast<float>(PlayerRow(0).Status().Price);

    // The short wait of 3 frames puts the second tap right behind the first, before the window has
    // had time to settle.
    TapOn(PlayerRow(0).BuyButton(), 0.05f);
    TapOn(PlayerRow(1).BuyButton());
    EXPECT_EQ(Money(), left);
    EXPECT_EQ(Label(PlayerRow(0), "Level/Label"), "lv 2");
    EXPECT_EQ(PlayerRow(1).Status().Level, 1);
    EXPECT_FALSE(PlayerRow(1).BuyButton().Interactable());
}

TEST_F(UpgradeWindowTest, OnlyAWatchedAdvertisementGrantsALevel)
{
    OpenRoom(0);
    const float money = Money();
    // The unwatched showing goes first, so level 1 is checked before anything can raise it, and
    // the second pass also needs the button to work again after an advertisement closed early.
    for (const bool isWatched : {false, true})
    {
        TapOn(PlayerRow(0).AdButton());
        EndAd(isWatched);
        EXPECT_EQ(PlayerRow(0).Status().Level, isWatched ? 2 : 1);
    }
    EXPECT_EQ(Money(), money);
}

TEST_F(UpgradeWindowTest, FirstPolicemanIsFreeAndAHiredCashierLeavesTheList)
{
    SetMoney(1000);
    UpgradePoliceWindow& window = OpenRoom(1);
    EXPECT_EQ(Label(window.GetCopTutorialButton()), "FREE");

    TapOn(window.GetTutorialButtonForCashier());
    // The hired cashier's row keeps its place in the list and is only switched off, so index 1
    // still finds it.
    EXPECT_FALSE(window.GetRoom1UpgradeItems()[1]->Object().IsActiveSelf());
}

TEST_F(UpgradeWindowTest, TutorialFadesLeaveItsRowAndTheCrossInReach)
{
    // Ample money, so that row 1 staying at level 1 is down to the fade and not to its price.
    SetMoney(10000);
    UpgradePoliceWindow& window = OpenRoom(0);
    window.EnableFadePanel(true);
    PlayerRow(1).EnableFade(true);

    TapOn(PlayerRow(1).BuyButton());
    TapOn(window.GetTutorialButton());
    TapOn(*window.GetCloseButton());
    EXPECT_EQ(PlayerRow(0).Status().Level, 2);
    EXPECT_EQ(PlayerRow(1).Status().Level, 1);
    EXPECT_TRUE(window.IsClosed());
}

TEST_F(UpgradeWindowTest, OffersAreReportedOncePerOpening)
{
    std::size_t offers = 0;
    Get<AppEventProvider>().AnalyticsChannel.Add(
        [&offers](GameEvents gameEvent, EventArgs) { offers += gameEvent == GameEvents::AdOffer; });

    // Opened directly rather than through OpenRoom, so no frame runs in between. One offer is
    // expected for each row of room 1, and pressing the rooms button while the window is open must
    // add none. Closing and opening again doubles the count.
    UpgradePoliceWindow& window = Window<UpgradePoliceWindow>();
    window.Open({1});
    window.OnPressedRoomsButton();
    EXPECT_EQ(offers, window.GetRoom1UpgradeItems().size());

    window.Close();
    window.Open({1});
    EXPECT_EQ(offers, 2 * window.GetRoom1UpgradeItems().size());
}

TEST_F(UpgradeWindowTest, CapacitySkillRaisesTheItemCapacityUntilItsCap)
{
    auto& upgrades = Get<UpgradePlayerSystem>();
    TapOn(Child(Window<GameWindow>(), "Safe/Skills"));
    BaseButton& buy = Window<SkillsWindow>().Object().GetComponentInChildren<SkillsWindowItem>()->GetButton();
    SetMoney(0);
    TapOn(buy);
    EXPECT_EQ(upgrades.GetLevel(GameParamType::ItemCapacity), 1);

    SetMoney(1e6f);
    // The limit of 20 taps keeps the loop finite if the cap is never reached; the assertion after
    // it tells that case from success.
    for (int i = 0; i < 20 && !upgrades.IsCap(GameParamType::ItemCapacity); ++i)
        TapOn(buy);
    ASSERT_TRUE(upgrades.IsCap(GameParamType::ItemCapacity));

    // Taken at the cap, so the extra tap must leave it unchanged, while being below the starting
    // sum proves that the earlier levels were paid for.
    const float left = Money();
    TapOn(buy);
    EXPECT_LT(left, 1e6f);
    EXPECT_EQ(Money(), left);
    EXPECT_EQ(Label(buy), "MAX");
}

TEST_F(UpgradeWindowTest, EveryButtonLooksAsItActs)
{
    // What is drawn of each button is greyed exactly while it takes no tap.
    const auto expectLooks = [this](const BaseWindow& window, std::string_view moment) {
        SCOPED_TRACE(moment);
        const std::vector<ShownElement>& shown = GetEngine().GetUi().Shown();
        for (const BaseButton* button : window.Object().GetComponentsInChildren<BaseButton>())
        {
            SCOPED_TRACE(button->Object().Path());
            int drawn = 0;
            for (const ShownElement& element : shown)
            {
                if (element.Element->Object().IsUnder(button->Object()) &&
                    dynamic_cast<const Graphic*>(element.Element))
                {
                    ++drawn;
                    EXPECT_EQ(element.IsDisabled(), !button->Interactable()) << element.Element->Object().Path();
                }
            }
            // Without this check a button that draws nothing would pass unseen, as the loop above
            // would compare nothing. A window's back is exempt, since it may have no graphic of
            // its own.
            if (!button->Object().GetComponent<WindowBack>())
            {
                EXPECT_GT(drawn, 0);
            }
        }
    };

    SetMoney(0);
    auto& upgrades = OpenRoom(0);
    // Assertions like this one confirm that the button really is in the state named by the next
    // call, so that the looks are not compared in the wrong state.
    ASSERT_FALSE(PlayerRow(0).BuyButton().Interactable());
    expectLooks(upgrades, "too poor to buy");
    PlayerRow(0).SetInteractableButton(false);
    ASSERT_FALSE(PlayerRow(0).AdButton().Interactable());
    expectLooks(upgrades, "held by the tutorial");
    PlayerRow(0).SetInteractableButton(true);
    SetMoney(1e6f);
    // No frame runs between the change of money and the check, so the row is redrawn by hand.
    PlayerRow(0).Redraw();
    ASSERT_TRUE(PlayerRow(0).BuyButton().Interactable());
    expectLooks(upgrades, "rich and let go");
    // The fake advertisement stays open until EndAd, which holds the button in its waiting state
    // for as long as the check needs.
    TapOn(PlayerRow(1).AdButton());
    ASSERT_FALSE(PlayerRow(1).AdButton().Interactable());
    expectLooks(upgrades, "an advertisement on its way");
    EndAd(false);
    ASSERT_TRUE(PlayerRow(1).AdButton().Interactable());
    expectLooks(upgrades, "the advertisement closed");
    upgrades.Close();

    SetMoney(0);
    expectLooks(Open<SkillsWindow>(), "skills, which tell the poor why");
    Get<WindowsSystem>().CloseAllWindows();
    Run(SETTLE);
    expectLooks(Open<RewardWindow>({RewardWindowData{.Placement = AdPlacement::RewardedCase}}), "reward");
    Get<WindowsSystem>().CloseAllWindows();
    Run(SETTLE);

    Get<GameFlags>().Set(GameFlag::VisitorsUnlocked);
    // One second more than the interval, so that a mission is under way when the window opens.
    Run(Get<BalanceConfig>().SwatMissionSettings.MissionInterval + 1);
    auto& swat = Open<SwatWindow>();
    ASSERT_TRUE(swat.IsOpened());
    expectLooks(swat, "a mission under way");
    Get<SWATMissionsSystem>().MissionComplete();
    expectLooks(swat, "a mission complete");
}

} // namespace
} // namespace cellblock
