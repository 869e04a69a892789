/*
 * Opens the police upgrade window after the player has stood in the zone for a set time. Entering
 * starts a timer with a progress bar over the point; when the timer completes, the window opens
 * for this room, and leaving early resets the wait. The window's buy button is connected to this
 * point on entering and released on leaving, so a press spawns police at the point where the
 * player stands.
 */
#include "game/stations/areas/UpgradePolicePointView.h"

#include "engine/device/IHaptics.h"
#include "engine/scene/References.h"
#include "game/progression/CameraLook.h"
#include "game/stations/base/InteractiveView.h"
#include "game/ui_framework/PlayerArrow.h"
#include "game/ui_framework/ProgressBarView.h"
#include "game/ui_framework/TargetArrow.h"
#include "game/ui_framework/UIFactory.h"
#include "game/ui_framework/WindowsSystem.h"
#include "game/units/UnitFactory.h"
#include "game/windows/upgrades/UpgradePoliceWindow.h"

namespace cellblock
{

void UpgradePolicePointView::Describe(Fields& fields)
{
    BasePointView::Describe(fields);
    fields.Required("_interactiveView", _interactiveView);
    fields.Optional("_aiPolicemanShow", _aiPolicemanShow);
    fields.Required("_roomId", _roomId);
    fields.Optional("_pbOffset", _pbOffset);
    fields.Optional("_barScale", _barScale);
    fields.Optional("_borderSize", _borderSize);
    fields.Optional("_cameraLook", _cameraLook);
}

void UpgradePolicePointView::SetConfig(const BasePointConfig* config)
{
    BasePointView::SetConfig(config);
    // Without a row for the current level the point stays inert: no handlers are added and no
    // timer is made.
    const PointLevelConfig* row = FindRow(config, Level());
    if (!row)
        return;

    // Has to come first, as the timer below takes its length from these parameters.
    CreateParams(*row);
    _interactiveView->OnPlayerEnter.Add(this, &UpgradePolicePointView::OnPlayerEnter);
    _interactiveView->OnPlayerExit.Add(this, &UpgradePolicePointView::OnPlayerExit);
    _progressOpen = &CreateTimer(GameParamType::Timer, GetParamValue(GameParamType::Timer), false,
                                 {this, &UpgradePolicePointView::OnOpenWindow});
    // The bar is spawned on first use, and forgotten here because it belonged to the previous
    // timer.
    _progressBar = nullptr;
}

void UpgradePolicePointView::LaunchCameraLook()
{
    if (_cameraLook)
        _cameraLook->Launch();
}

void UpgradePolicePointView::OnPlayerEnter()
{
    // The guiding arrows are put away while the player is in the zone; OnPlayerExit brings the
    // last target back.
    if (_playerArrow->BodyArrow().IsActiveSelf())
    {
        _playerArrow->Hide(false);
        _targetArrow->Hide(false);
    }
    if (auto* window = _windows->GetWindow<UpgradePoliceWindow>())
        window->PressedBuyButton.AddOnce(this, &UpgradePolicePointView::BuyPoliceMan);

    ShowProgressBar();
    _progressOpen->Play();
    _haptics->LightImpact();
}

void UpgradePolicePointView::OnPlayerExit()
{
    if (!_playerArrow->BodyArrow().IsActiveSelf())
    {
        _playerArrow->ShowLastTarget();
        _targetArrow->ShowLastTarget();
    }
    HideProgressBar();
    // Drops the subscription made on entering, so that a purchase at another point does not spawn
    // police here as well.
    if (auto* window = _windows->GetWindow<UpgradePoliceWindow>())
        window->PressedBuyButton.RemoveAll(this);
}

void UpgradePolicePointView::ShowProgressBar()
{
    const Vec3 position = Object().Position() + _pbOffset;
    // The bar is spawned once and reused on later visits, so its position and looks are set again
    // below each time.
    if (!_progressBar)
        _progressBar = &_uiFactory->SpawnProgressBar(position, *_progressOpen, true);

    _progressBar->ChangeProgress(*_progressOpen, true);
    _progressBar->SetPositions(position);
    _progressBar->EnableText(false);
    _progressBar->SetHorizontalRotation();
    _progressBar->SetTransparentBackground();
    _progressBar->SetBorder(_borderSize);
    _progressBar->SetColor();
    _progressBar->SetBarScale(_barScale);
    SetActive(_progressBar, true);
}

void UpgradePolicePointView::HideProgressBar()
{
    // Resetting redraws the bar, which shows it, so it is hidden afterwards.
    _progressOpen->Reset().Pause();
    SetActive(_progressBar, false);
}

void UpgradePolicePointView::OnOpenWindow()
{
    if (auto* window = _windows->GetWindow<UpgradePoliceWindow>())
    {
        // Handed over before Open, so the window already has it when it opens.
        window->PolicemanShow = _aiPolicemanShow;
        window->Open({_roomId});
    }
    // Also resets and pauses the timer, so the window does not open again until the player
    // re-enters the zone.
    HideProgressBar();
}

void UpgradePolicePointView::BuyPoliceMan()
{
    _units->SpawnPolice(Object());
}

} // namespace cellblock
