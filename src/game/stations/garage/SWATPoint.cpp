/*
 * Runs the bay of the SWAT van around events of the missions system. A new mission fills the order
 * and sends the van on its way; its arrival opens the zone for deliveries. Each item delivered is
 * reported as mission progress, and the last one completes the mission. When the mission is
 * removed, the van drives off and the zone closes. Until the bay is bought, the same zone handlers
 * serve payment instead.
 */
#include "game/stations/garage/SWATPoint.h"

#include "engine/scene/References.h"
#include "game/core/GameFlags.h"
#include "game/progression/GameCamera.h"
#include "game/progression/SWATMissionData.h"
#include "game/progression/SWATMissionsSystem.h"
#include "game/stations/base/InteractiveView.h"
#include "game/stations/garage/PoliceCarView.h"
#include "game/stations/items/PointStorageView.h"
#include "game/ui_framework/RequireProgressItem.h"
#include "game/ui_framework/TargetArrow.h"
#include "game/ui_framework/WindowsSystem.h"
#include "game/windows/swat/SwatWindow.h"

namespace cellblock
{

namespace
{

constexpr Vec3 ARROW_OFFSET{0, 1.5f, 0};
constexpr float CAMERA_HOLD = 0.5f;

} // namespace

void SWATPoint::Describe(Fields& fields)
{
    DeliveryPoint::Describe(fields);
    fields.Required("_cameraLookPoint", _cameraLookPoint);
    fields.Optional("_characters", _characters);
}

void SWATPoint::SetConfig(const BasePointConfig* config)
{
    SetActive(_payZone, false);
    _payZone->OnPlayerEnter.Add(this, &SWATPoint::OnZoneEnter);
    _payZone->OnPlayerExit.Add(this, &SWATPoint::OnZoneExit);
    // A zone that is switched off under the player counts as left, so he does not remain marked as
    // inside and the window closes.
    _payZone->OnInteractiveDisable.Add(this, &SWATPoint::OnZoneExit);
    _missions->MissionCreated.Add(this, &SWATPoint::OnMissionCreated);
    // Must exist before the player can enter, as OnZoneEnter and SpendResources play it unchecked.
    _spendTimer = &CreateSpendTimer(GameParamType::Timer);

    DeliveryPoint::SetConfig(config);
    UpdateInfo();
    if (IsEnableOnStart)
        CompleteBuy(false);
    // Deliveries stay closed until a van arrives, even if the point was bought just above. This
    // overrides the initial value Available of the base class.
    _state = PointState::NotAvailable;
}

void SWATPoint::OnDestruct()
{
    _missions->MissionCreated.RemoveAll(this);
    _missions->MissionRemove.RemoveAll(this);
    DeliveryPoint::OnDestruct();
}

void SWATPoint::CompleteBuy(bool byPlayer)
{
    Open(byPlayer);
    DeliveryPoint::CompleteBuy(byPlayer);
}

void SWATPoint::OnZoneEnter()
{
    // CheckSpendResource needs this flag for deliveries too, so it is set whether or not the bay
    // is bought.
    _playerEnter = true;
    // With no order open, entering brings up the mission window; with one open, the player
    // delivers instead.
    if (_state == PointState::NotAvailable)
        _windows->OpenWindow<SwatWindow>();
    // Once bought, the bay takes deliveries, not money: the flag is for paying, so it is left alone.
    if (!IsBought())
    {
        SetPlayerInside(true);
        _spendTimer->Play();
    }
}

void SWATPoint::OnZoneExit()
{
    SetPlayerInside(false);
    _windows->CloseWindow<SwatWindow>();
}

void SWATPoint::SpendResources()
{
    if (!IsBought())
    {
        _spendTimer->Play();
        return;
    }

    const GameParamType delivered = TakeFromPlayer(*_payStorage);
    if (delivered == GameParamType::None)
        return;
    // Progress is reported first, so the last item is counted before CompleteOrder ends the
    // mission.
    _missions->UpdateProgress(delivered, 1);
    if (_requiredResources.empty())
        CompleteOrder();
}

void SWATPoint::GetResources()
{
    // Draws the two amounts independently. The bubble is not refreshed here; CompleteCycle shows
    // it.
    _requiredResources.clear();
    for (const GameParamType type : {GameParamType::Res1, GameParamType::Res4})
        _requiredResources.emplace_back(type, DrawAmount());
}

void SWATPoint::CompleteOrder()
{
    // Closed first, so that no more items are taken from the player while the mission is being
    // wound up and the window opens.
    _state = PointState::NotAvailable;
    _missions->MissionComplete();
    HideBubble();
    _windows->OpenWindow<SwatWindow>();
}

void SWATPoint::OnMissionCreated(SWATMissionData& mission)
{
    if (!IsBought())
        return;

    _requiredResources.clear();
    // The order is filled at departure, but _state stays NotAvailable until the van arrives, so
    // nothing can be delivered while it drives.
    for (const auto& resource : mission.Resources)
        _requiredResources.emplace_back(resource->Type, resource->Count);
    _car->Run();
    _car->OnDestinationReached.AddOnce(this, &SWATPoint::OnCarTargetReached);
    _missions->MissionRemove.AddOnce(this, &SWATPoint::OnMissionRemove);
}

void SWATPoint::OnCarTargetReached()
{
    _car->OnDestinationReached.RemoveAll(this);
    _car->Object().SetRotation(FromYaw(180));
    ShowBubble();
    _missions->CarArrived();
    _state = PointState::Available;
    // Activated after _state is Available, so a player who enters finds an open order and not the
    // mission window.
    SetActive(_payZone, true);
    SetActive(_characters, true);

    // The hint appears on arrival and the flag is set only in OnMissionRemove, so it is shown
    // again if the first mission was never brought to its end.
    if (!_flags->Has(GameFlag::FirstSwatMission))
    {
        _targetArrow->Show(Object(), ARROW_OFFSET);
        _gameCamera->TutorialMoveTo(*_cameraLookPoint, CAMERA_HOLD, false, false);
    }
}

void SWATPoint::OnMissionRemove()
{
    _missions->MissionRemove.RemoveAll(this);
    // A mission can be removed while the van is still on its way. Without this, the end of the
    // drive back would run OnCarTargetReached and open the zone again.
    _car->OnDestinationReached.RemoveAll(this);
    _state = PointState::NotAvailable;
    HideBubble();
    _car->Return();
    SetActive(_payZone, false);
    SetActive(_characters, false);

    if (!_flags->Has(GameFlag::FirstSwatMission))
    {
        _targetArrow->Hide(false);
        _targetArrow->Clear();
        _flags->Set(GameFlag::FirstSwatMission, true);
    }
}

} // namespace cellblock
