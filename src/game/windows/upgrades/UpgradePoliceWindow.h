#pragma once

#include "game/core/GameEvents.h"
#include "game/core/PointType.h"
#include "game/core/UnitType.h"
#include "game/ui_framework/BaseWindow.h"

#include <array>
#include <string>
#include <vector>

namespace cellblock
{

class AppEventProvider;
class BaseButton;
class GameFlags;
class InterRepeatSystem;
class ScrollView;
class UpgradeItemUI;
class UpgradeWindowTabContent;
struct BasePointConfig;

/// The window of a hiring point: a page of upgrades for each room, and one for the player's skills.
class UpgradePoliceWindow final : public BaseWindow
{
public:
    /// For the hiring points to listen to. No button of the window raises it.
    Event<PointType> PressedBuyButton;

    /// Whose page the staff button shows.
    UnitType PolicemanShow = UnitType::AIPolicemanSecurity;

    void Init() override;

    /// Opens only with a room's id; 0 stands for the player.
    void Open(WindowArgs list = {}) override;
    void Close() override;

    void OnPressedCopsButton();
    void OnPressedUpgradesButton();
    void OnPressedRoomsButton();

    /// While it shows, the rows do not scroll.
    void EnableFadePanel(bool enabled);

    /// The rooms count from 1.
    void ShowCashier(bool show, int cashierRoomNumber);

    // What the tutorial dims and points at.
    const std::vector<UpgradeItemUI*>& GetPlayerUpgradeItems() const;
    const std::vector<UpgradeItemUI*>& GetRoom1UpgradeItems() const;
    const std::vector<UpgradeItemUI*>& GetRoom2UpgradeItems() const;
    BaseButton& GetTutorialButton() const { return *_tutorialButton; }
    BaseButton& GetCopTutorialButton() const { return *_tutorialCopButton; }
    BaseButton& GetTutorialButtonForCashier() const { return *_tutorialButtonForCashier; }
    BaseButton& GetTutorialButtonForSecondCashier() const { return *_tutorialButtonForSecondCashier; }

    /// What a station costs at level 0, a line for each price.
    static std::string GetPriceText(const BasePointConfig& config);

    void Describe(Fields& fields) override;

private:
    void ActivateStaffTab();
    void ShowPageButton(const BaseButton* button);
    void OnTabSelected(UpgradeWindowTabContent& selected);
    void TellTutorial(GameEvents gameEvent);

    Inject<AppEventProvider> _eventProvider{this};
    Inject<GameFlags> _flags{this};
    Inject<InterRepeatSystem> _interRepeat{this};

    BaseButton* _copsButton = nullptr;
    BaseButton* _upgradeButton = nullptr;
    BaseButton* _tutorialButton = nullptr;
    BaseButton* _tutorialButtonForCashier = nullptr;
    BaseButton* _tutorialButtonForSecondCashier = nullptr;
    BaseButton* _tutorialCopButton = nullptr;
    UpgradeWindowTabContent* _copsSecurity = nullptr;
    UpgradeWindowTabContent* _copsClerk = nullptr;
    UpgradeWindowTabContent* _copsAssistant = nullptr;
    UpgradeWindowTabContent* _upgrades = nullptr;
    std::array<UpgradeWindowTabContent*, 4> _rooms{};
    SceneObject* _fadePanel = nullptr;
    ScrollView* _scrollRect = nullptr;
    std::vector<UpgradeItemUI*> _cashierItem;

    int _roomId = 0;
    std::vector<UpgradeWindowTabContent*> _content;
};

} // namespace cellblock
