/*
 * Holds the tutorial steps that open the second room, supply the police car and hire the second
 * cashier. A step sets up the scene and the pointers, then returns the event that ends it, or
 * GO_ON when there is nothing to wait for. Steps with a save flag call Restore before they set it,
 * and some use the answer to tell a resumed step from a fresh one. The Room2Upgrade switch is
 * shared: it goes off while the room is being bought and on again for the upgrade.
 */
#include "game/progression/tutorial/TutorialSteps.h"

#include "game/core/GameFlags.h"
#include "game/core/InvokeSystem.h"
#include "game/core/balance/BalanceConfig.h"
#include "game/progression/tutorial/TutorialGuide.h"
#include "game/progression/tutorial/TutorialScene.h"
#include "game/progression/tutorial/TutorialSystem.h"
#include "game/stations/areas/NewAreaPoint.h"
#include "game/stations/garage/PoliceCarPoint.h"
#include "game/stations/production/BaseGeneratorView.h"
#include "game/stations/registers/CashRegisterPoint.h"
#include "game/ui_framework/PlayerArrow.h"
#include "game/ui_framework/TargetArrow.h"
#include "game/windows/upgrades/UpgradePoliceWindow.h"

namespace cellblock
{

namespace
{

constexpr int FIRST_ORDER_COUNT = 3;
constexpr float GENERATOR_LOOK_DELAY = 0.5f;
constexpr float RESUMED_PAUSE = 5;
constexpr float WING_ARROW_TIME = 10;

} // namespace

void TutorialSteps::ShowExpandRoom()
{
    // The flag is set even if the marker is missing, so the expansion counts as opened either way.
    _flags->Set(GameFlag::Room1ExpandOpened);
    if (const CustomTutorialTarget* marker = _scene->Find(TutorialTarget::ExpandRoom1))
    {
        _scene->Enable(SceneSwitch::ExpandRoom1, true);
        LaunchLookUnder(marker->Object());
        _guide->OverTarget().Show(marker->Object(), marker->Offset());
    }
    // Hides the arrow again after 10 seconds; the step doesn't wait for it.
    _invoke->StartInvoke({this, [this] { _guide->OverTarget().Hide(); }}, WING_ARROW_TIME);
}

void TutorialSteps::ShowBuyNewAreaDelay(const NewAreaPoint& newAreaPoint)
{
    LaunchLookUnder(newAreaPoint.Object());
}

TutorialNextStep TutorialSteps::BuyNextRoom(Row)
{
    _scene->Restore(GameFlag::TutorialSaveStep9);
    _flags->Set(GameFlag::TutorialSaveStep9);
    _guide->HideArrows();
    _guide->CloseHint();
    return GO_ON;
}

TutorialNextStep TutorialSteps::WaitForBuyRoom(Row row)
{
    // The timer for the speed boost starts only when the step isn't being restored, so resuming it
    // doesn't schedule the offer again.
    if (!_scene->Restore(GameFlag::TutorialSaveStep10))
        _invoke->StartInvoke({this, [this] { OpenBoostPopUp(AdPlacement::BoostSpeedUp); }},
                             _balance->UpgradeCapacityTimer);

    _flags->Set(GameFlag::Room2Opened);
    _flags->Set(GameFlag::TutorialSaveStep10);
    // The upgrade point stays hidden until GoToRoom2UpgradePoint or BuySecondCashier switches it
    // on.
    _scene->Enable(SceneSwitch::Room2Upgrade, false);
    _guide->AtFeet().Hide();
    _guide->CloseHint();
    // A step that has been overtaken moves on at once, rather than wait for a purchase event that
    // may not come again.
    return IsOvertaken(row.StepAction) ? GO_ON : EndsOn(GameEvents::BuySecondRoom);
}

TutorialNextStep TutorialSteps::GoToResourcePickPoint(Row)
{
    _scene->Restore(GameFlag::TutorialSaveStep11);
    _flags->Set(GameFlag::TutorialSaveStep11);
    // The order is placed before the player is sent for resources, so that the car already asks
    // for them when he gets there.
    PostFirstOrder();

    if (auto* generator = _scene->StationAt<BaseGeneratorView>(TutorialTarget::GetResources))
        _guide->Later(GENERATOR_LOOK_DELAY, {generator, &BaseGeneratorView::LaunchCameraLook});
    _guide->PointAt(_scene->Expect(TutorialTarget::GetResources));
    return EndsOn(GameEvents::TakeResources);
}

TutorialNextStep TutorialSteps::GoToPoliceCarPoint(Row)
{
    const CustomTutorialTarget* marker = _scene->Find(TutorialTarget::GiveResources);
    _guide->PointAt(marker);
    // With no marker there is nothing to point at, so the step is passed over instead of waiting
    // for GiveResources.
    return marker ? EndsOn(GameEvents::GiveResources) : GO_ON;
}

TutorialNextStep TutorialSteps::WaitForCarPolicemanCome(Row)
{
    _guide->HideArrows();
    _guide->CloseHint();

    // A restart has lost the patrol that this step waits for, so the car must be supplied again.
    if (_scene->Restore(GameFlag::TutorialSaveStep12))
    {
        PostFirstOrder();
        _guide->PointAt(_scene->Find(TutorialTarget::GiveResources));
    }
    _flags->Set(GameFlag::TutorialSaveStep12);
    return EndsOn(GameEvents::CarPolicemanComesFromTask);
}

TutorialNextStep TutorialSteps::GoToCarPolicemanServePoint(Row)
{
    if (auto* cashRegister = _scene->StationAt<CashRegisterPoint>(TutorialTarget::CarPolicemanServePoint))
        cashRegister->LaunchCameraLook();
    _guide->PointAt(_scene->Expect(TutorialTarget::CarPolicemanServePoint));
    return EndsOn(GameEvents::CarPolicemanServe);
}

TutorialNextStep TutorialSteps::GoToRoom2UpgradePoint(Row row)
{
    const CustomTutorialTarget* marker = _scene->Expect(TutorialTarget::Room2UpgradePoint);
    // The answer is kept because it is needed further down to choose the delay, after the flag has
    // been set.
    const bool isResumed = _scene->Restore(GameFlag::TutorialSaveStep13);
    if (UpgradePoliceWindow* window = _guide->UpgradeWindow())
        window->ShowCashier(true, 2);
    _flags->Set(GameFlag::TutorialSaveStep13);
    // The cashier entry and the save flag are dealt with above this exit, so they are in place
    // even when the step is passed over.
    if (!marker || IsOvertaken(row.StepAction))
        return GO_ON;

    // A resumed step waits 5 seconds instead of the usual pause. The upgrade point appears only
    // when this runs, together with the arrow, the hint and the camera look.
    _guide->Later(isResumed ? RESUMED_PAUSE : PAUSE, [this, marker, &row] {
        _guide->PointAt(marker);
        _guide->Hint(row.StepActionParam2);
        _scene->Enable(SceneSwitch::Room2Upgrade, true);
        LaunchLookUnder(marker->Object());
    });
    return EndsOn(GameEvents::OpenRoom2UpgradePoint);
}

TutorialNextStep TutorialSteps::BuySecondCashier(Row row)
{
    _scene->Enable(SceneSwitch::Room2Upgrade, true); // The step before may have ended before it got to this.
    _guide->HideArrows();
    _guide->CloseHint();
    // The upgrade point is already switched on by now, so leaving early doesn't keep it hidden.
    if (IsOvertaken(row.StepAction))
        return GO_ON;

    if (UpgradePoliceWindow* window = _guide->UpgradeWindow())
    {
        window->OnPressedRoomsButton();
        _guide->ShowFinger(window->GetTutorialButtonForSecondCashier());
        _guide->SingleOutFirstRow(window->GetRoom2UpgradeItems());
    }
    return EndsOn(GameEvents::BuyRoom2Clerk);
}

TutorialNextStep TutorialSteps::DisableFadePanelsFromUpgradeIcons(Row)
{
    _guide->ClearArrows();
    _guide->CloseUpgradeWindow();
    // Takes back the ShowCashier(true, 2) of GoToRoom2UpgradePoint.
    if (UpgradePoliceWindow* window = _guide->UpgradeWindow())
        window->ShowCashier(false, 2);
    _guide->ClearFades();
    return GO_ON;
}

TutorialNextStep TutorialSteps::Finish(Row)
{
    _scene->Restore(GameFlag::TutorialSaveStep14);
    _flags->Set(GameFlag::TutorialSaveStep14);
    // The flags are set before FinishTutorial, so code that it calls already finds the tutorial
    // finished.
    _flags->Set(GameFlag::TutorialFinished);
    _tutorial->FinishTutorial();
    return GO_ON;
}

void TutorialSteps::PostFirstOrder()
{
    // Asks for three units of Res1 at the car. Both GoToResourcePickPoint and a resumed
    // WaitForCarPolicemanCome call this; if the station can't be found, no order is placed.
    if (auto* car = _scene->StationAt<PoliceCarPoint>(TutorialTarget::GiveResources))
        car->GetNeedResources(GameParamType::Res1, FIRST_ORDER_COUNT);
}

} // namespace cellblock
