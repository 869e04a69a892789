/*
 * Teaches the upgrade window three times over: for the first policeman, the cashier and a skill of
 * the player. Each round has a step that brings the player to the window, one that puts the finger
 * on the button to press, and one that clears up and returns GO_ON. The first two end on events
 * raised by the game, unless the purchase has been made or the marker is missing. The steps share
 * the guide's arrows, finger and fades, so what one shows a later one must take away.
 */
#include "game/progression/tutorial/TutorialSteps.h"

#include "game/core/GameFlags.h"
#include "game/core/SceneData.h"
#include "game/progression/tutorial/TutorialGuide.h"
#include "game/progression/tutorial/TutorialScene.h"
#include "game/stations/areas/UpgradePolicePointView.h"
#include "game/ui_framework/PlayerArrow.h"
#include "game/units/prisoners/AggressiveView.h"
#include "game/windows/upgrades/UpgradePoliceWindow.h"

namespace cellblock
{

TutorialNextStep TutorialSteps::MoveToUpgradePoint(Row row)
{
    // The answer is taken before the same flag is set below; a resumed step skips the camera look,
    // which the player has seen.
    const bool isResumed = _scene->Restore(GameFlag::TutorialSaveStep4);
    _guide->HideAll();
    _guide->ClearArrows();
    const CustomTutorialTarget* marker = _scene->Find(TutorialTarget::UpgradePrisonPoint);
    if (!marker)
        return GO_ON;

    // The point is switched on and the flag set before the purchase is checked, so both happen
    // even for a player who already has the policeman.
    SetActive(marker, true);
    _flags->Set(GameFlag::TutorialSaveStep4);
    if (IsOvertaken(row.StepAction))
        return GO_ON;

    if (auto* station = marker->Object().GetComponent<UpgradePolicePointView>(); station && !isResumed)
        station->LaunchCameraLook();
    _guide->PointAt(marker);
    return EndsOn(GameEvents::OpenUpgradeWindow);
}

TutorialNextStep TutorialSteps::BuyCop(Row row)
{
    _guide->HideArrows();
    _guide->CloseHint();
    if (IsOvertaken(row.StepAction))
        return GO_ON;

    // Without an open window nothing is pointed out, but the step still waits for the purchase.
    if (UpgradePoliceWindow* window = _guide->UpgradeWindow())
    {
        window->OnPressedRoomsButton();
        window->EnableFadePanel(true);
        _guide->ShowFinger(window->GetCopTutorialButton());
        _guide->SingleOutFirstRow(window->GetRoom1UpgradeItems());
    }
    return EndsOn(GameEvents::BuyUpgrade);
}

// Exchanges the low spawn flag for the normal one and opens the way to BlockBuyPoint, besides
// closing the window.
TutorialNextStep TutorialSteps::ClosePlayerUpgrade(Row)
{
    _flags->Set(GameFlag::NormalPrisonerSpawn);
    _flags->RemoveFlag(GameFlag::LowPrisonerSpawn);
    _guide->ClearArrows();
    _guide->CloseUpgradeWindow();
    _scene->Enable(SceneSwitch::BlockBuyPoint, true);
    return GO_ON;
}

TutorialNextStep TutorialSteps::GoToBuyCashier(Row row)
{
    // The aggressive view is set up again on each entry, as a tutorial resumed here has not been
    // through the VIP steps.
    _scene->Restore(GameFlag::TutorialSaveStep7);
    _sceneData->AggressiveView1()->Init();
    _sceneData->AggressiveView1()->PlayNormalAggressive();
    _guide->ClearArrows();
    _guide->CloseHint();
    const CustomTutorialTarget* marker = _scene->Find(TutorialTarget::UpgradePrisonPoint);
    if (!marker)
        return GO_ON;

    _flags->Set(GameFlag::TutorialSaveStep7);
    if (IsOvertaken(row.StepAction))
        return GO_ON;

    // The marker is used a second later, so it has to outlive this call.
    _guide->Later(PAUSE, [this, marker] {
        _guide->PointAt(marker);
        LaunchLookUnder(marker->Object());
        // Set before any cashier is hired, so this flag is no proof of one; IsHired reads
        // CashierRoom1 for that.
        _flags->Set(GameFlag::CashierBought); // From now on the window tells when it is opened for the cashier.
    });
    return EndsOn(GameEvents::OpenUpgradeForCashier);
}

TutorialNextStep TutorialSteps::BuyCashier(Row row)
{
    _guide->AtFeet().Hide();
    _guide->CloseHint();
    if (IsOvertaken(row.StepAction))
        return GO_ON;

    if (UpgradePoliceWindow* window = _guide->UpgradeWindow())
    {
        // CloseCashier takes this back with the same second argument; keep the two in step.
        window->ShowCashier(true, 1);
        window->EnableFadePanel(true);
        window->OnPressedRoomsButton();
        _guide->ShowFinger(window->GetTutorialButtonForCashier());
        _guide->SingleOutFirstRow(window->GetRoom1UpgradeItems());
    }
    return EndsOn(GameEvents::BuyCashier);
}

TutorialNextStep TutorialSteps::CloseCashier(Row)
{
    // From this flag on, the cashier's part of the tutorial counts as done, even if the game stops
    // before the window has closed.
    _flags->Set(GameFlag::TutorialSaveStep8);
    _guide->HideAll();
    _guide->ClearArrows();
    if (UpgradePoliceWindow* window = _guide->UpgradeWindow())
        window->ShowCashier(false, 1);
    _guide->CloseUpgradeWindow();
    _guide->ClearFades();
    return GO_ON;
}

// Only switches the point on and waits; no arrow is set here.
TutorialNextStep TutorialSteps::ActivateUpgradePlayerPoint(Row)
{
    SetActive(_scene->Find(TutorialTarget::UpgradePlayerPoint), true);
    _flags->Set(GameFlag::TutorialSaveStep17);
    return EndsOn(GameEvents::OpenUpgradePlayerWindow);
}

TutorialNextStep TutorialSteps::BuyPlayerUpgrade(Row)
{
    _guide->HideArrows();
    _guide->CloseHint();
    if (UpgradePoliceWindow* window = _guide->UpgradeWindow())
    {
        window->OnPressedUpgradesButton();
        window->EnableFadePanel(true);
        _guide->ShowFinger(window->GetTutorialButton());
        _guide->SingleOutFirstRow(window->GetPlayerUpgradeItems());
    }
    // BuyCop waits for the same event. OnAction compares the kind of event and ignores its
    // arguments, so whichever upgrade raises it ends the step.
    return EndsOn(GameEvents::BuyUpgrade);
}

TutorialNextStep TutorialSteps::CloseUpgradeWindow(Row)
{
    _guide->ClearArrows();
    _guide->HideFinger();
    _guide->ClearFades();
    _guide->CloseUpgradeWindow();
    return GO_ON;
}

} // namespace cellblock
