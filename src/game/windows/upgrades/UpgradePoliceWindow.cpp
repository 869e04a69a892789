/*
 * Runs the upgrade window: it picks the page of rows to show and sets the two page buttons to
 * match. Init finds the pages and subscribes to their OnSelected; from then on, activating a page
 * raises that event and OnTabSelected hides the others. Open chooses the page from the room id,
 * and Close clears each page's report flag. Progress that the tutorial follows goes out as events
 * through TellTutorial.
 */
#include "game/windows/upgrades/UpgradePoliceWindow.h"

#include "engine/base/Log.h"
#include "engine/scene/References.h"
#include "engine/ui/ScrollView.h"
#include "game/core/AppEventProvider.h"
#include "game/core/GameFlags.h"
#include "game/core/balance/BasePointConfig.h"
#include "game/services/ads/InterRepeatSystem.h"
#include "game/ui_framework/BaseButton.h"
#include "game/windows/Format.h"
#include "game/windows/upgrades/UpgradeItemUI.h"
#include "game/windows/upgrades/UpgradeWindowTabContent.h"

namespace cellblock
{

namespace
{

constexpr int PLAYER_ROOM = 0;
constexpr int FIRST_ROOM = 1;

} // namespace

void UpgradePoliceWindow::Init()
{
    // Hidden pages must be found too: a page missing from _content would get no Init and would not
    // be hidden when another is selected.
    _content = Object().GetComponentsInChildren<UpgradeWindowTabContent>(Search::WithInactive);
    for (UpgradeWindowTabContent* tab : _content)
    {
        tab->Init();
        tab->OnSelected.Add(this, &UpgradePoliceWindow::OnTabSelected);
    }
    _copsButton->SetCallback({this, &UpgradePoliceWindow::OnPressedCopsButton});
    _upgradeButton->SetCallback({this, &UpgradePoliceWindow::OnPressedUpgradesButton});
    BaseWindow::Init();
}

void UpgradePoliceWindow::Open(WindowArgs list)
{
    const int* roomId = FirstArg<int>(list);
    if (!roomId)
        return;

    // Stored before any page is chosen, because OnPressedRoomsButton reads it.
    _roomId = *roomId;
    // This staff page is what stays on screen when OnPressedRoomsButton finds no page for the id,
    // as with room 5.
    ActivateStaffTab();
    if (_roomId == FIRST_ROOM)
    {
        // Activates the staff page a second time, but its offers are not reported twice, because
        // the page's flag is already set.
        OnPressedCopsButton();
        TellTutorial(GameEvents::OpenUpgradeWindow);
        if (_flags->Has(GameFlag::CashierBought))
            TellTutorial(GameEvents::OpenUpgradeForCashier);
    }
    else if (_roomId == PLAYER_ROOM)
    {
        OnPressedUpgradesButton();
        TellTutorial(GameEvents::OpenUpgradePlayerWindow);
    }
    else
    {
        OnPressedRoomsButton();
        TellTutorial(GameEvents::OpenRoom2UpgradePoint);
    }
    BaseWindow::Open(list);
}

void UpgradePoliceWindow::Close()
{
    TellTutorial(GameEvents::CloseUpgradeWindow);
    _interRepeat->ShowInter(AdPlacement::UpgradeWindowClosed);
    // Without this, the pages would report no offers the next time the window opens.
    std::ranges::for_each(_content, &UpgradeWindowTabContent::Close);
    BaseWindow::Close();
}

void UpgradePoliceWindow::OnPressedCopsButton()
{
    ShowPageButton(_copsButton);
    ActivateStaffTab();
}

void UpgradePoliceWindow::OnPressedUpgradesButton()
{
    ShowPageButton(_upgradeButton);
    _upgrades->Activate();
}

void UpgradePoliceWindow::OnPressedRoomsButton()
{
    // Only ids 1 to 4 have a page in _rooms. Any other id, the player's 0 included, leaves the
    // page and the buttons as they are.
    if (_roomId < FIRST_ROOM || _roomId > std::ssize(_rooms))
        return;

    // Room pages have no button of their own, so the staff button is lit for them.
    ShowPageButton(_copsButton);
    // Ids count from 1 and the array from 0: room 2 takes _rooms[1].
    _rooms[_roomId - FIRST_ROOM]->Activate();
}

void UpgradePoliceWindow::EnableFadePanel(bool enabled)
{
    _fadePanel->SetActive(enabled);
    _scrollRect->Scrollable = !enabled;
}

void UpgradePoliceWindow::ShowCashier(bool show, int cashierRoomNumber)
{
    // The limit is the length of the loaded list. With three entries, number 3 reaches index 2,
    // while 0 or 4 only logs an error.
    if (cashierRoomNumber < FIRST_ROOM || cashierRoomNumber > std::ssize(_cashierItem))
        GetLog().Error("Cashier is not exist in lists");
    else
        SetActive(_cashierItem[cashierRoomNumber - FIRST_ROOM], show);
}

const std::vector<UpgradeItemUI*>& UpgradePoliceWindow::GetPlayerUpgradeItems() const
{
    return _upgrades->Items();
}

const std::vector<UpgradeItemUI*>& UpgradePoliceWindow::GetRoom1UpgradeItems() const
{
    return _copsSecurity->Items();
}

const std::vector<UpgradeItemUI*>& UpgradePoliceWindow::GetRoom2UpgradeItems() const
{
    // The same page as _copsClerk, which Describe checks.
    return _rooms[1]->Items();
}

std::string UpgradePoliceWindow::GetPriceText(const BasePointConfig& config)
{
    std::string text;
    // Uses the first entry whose level is 0; without one the text stays empty. Every price ends in
    // a newline, the last one too.
    if (const auto entry = std::ranges::find(config.Prices, 0, &CurrencyConfig::Level); entry != config.Prices.end())
    {
        for (const ParamConfig& price : entry->Prices)
            text += fmt::format("{0}<sprite name={1}>\n", FormatNumber(price.BaseValue), EnumName(price.ParamType));
    }
    return text;
}

void UpgradePoliceWindow::Describe(Fields& fields)
{
    BaseWindow::Describe(fields);
    fields.Required("_copsButton", _copsButton);
    fields.Required("_upgradeButton", _upgradeButton);
    fields.Required("_tutorialButton", _tutorialButton);
    fields.Required("_tutorialButtonForCashier", _tutorialButtonForCashier);
    fields.Required("_tutorialButtonForSecondCashier", _tutorialButtonForSecondCashier);
    fields.Required("_tutorialCopButton", _tutorialCopButton);
    fields.Required("_copsSecurity", _copsSecurity);
    fields.Required("_copsClerk", _copsClerk);
    fields.Required("_copsAssistant", _copsAssistant);
    fields.Required("_upgrades", _upgrades);
    fields.Required("_rooms1", _rooms[0]);
    fields.Required("_rooms2", _rooms[1]);
    fields.Required("_rooms3", _rooms[2]);
    fields.Required("_rooms4", _rooms[3]);
    fields.Required("_fadePanel", _fadePanel);
    fields.Required("_scrollRect", _scrollRect);
    fields.Required("_cashierItem", _cashierItem);
    fields.Optional("PolicemanShow", PolicemanShow);

    // The tutorial shows a room's page and dims its staff's rows, or the other way round.
    fields.Check(_copsSecurity == _rooms[0], "_copsSecurity", "must be the same page as _rooms1");
    // The checks follow the Required calls because they compare the pointers that those calls fill
    // in.
    fields.Check(_copsClerk == _rooms[1], "_copsClerk", "must be the same page as _rooms2");
    fields.Check(_copsAssistant == _rooms[2], "_copsAssistant", "must be the same page as _rooms3");
}

// For any other unit type nothing is activated, and the page shown before remains.
void UpgradePoliceWindow::ActivateStaffTab()
{
    if (PolicemanShow == UnitType::AIPolicemanSecurity)
        _copsSecurity->Activate();
    else if (PolicemanShow == UnitType::AIPolicemanClerk)
        _copsClerk->Activate();
    else if (PolicemanShow == UnitType::AIPolicemanAssistant)
        _copsAssistant->Activate();
}

void UpgradePoliceWindow::ShowPageButton(const BaseButton* button)
{
    // Both states are set on every call, so lighting one button also puts out the other.
    _copsButton->SetState(button == _copsButton);
    _upgradeButton->SetState(button == _upgradeButton);
}

// Runs inside the page's Activate, after it has switched itself on, so that one page remains
// visible.
void UpgradePoliceWindow::OnTabSelected(UpgradeWindowTabContent& selected)
{
    for (const UpgradeWindowTabContent* tab : _content)
        SetActive(tab, tab == &selected);
}

void UpgradePoliceWindow::TellTutorial(GameEvents gameEvent)
{
    _eventProvider->TriggerEvent(AppEventType::Tutorial, gameEvent);
}

} // namespace cellblock
