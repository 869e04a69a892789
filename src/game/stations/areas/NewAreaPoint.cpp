/*
 * Runs the purchase of a room, from the closed state to the opened one. SetConfig shuts the room
 * and the door collider; CompleteBuy then swaps the scenery, frees the door, reveals the points
 * that follow and starts what belongs to the room. CompleteBuy serves both a live purchase and one
 * restored from a save, and byPlayer tells them apart. Effects on the pay zone and the rise in
 * aggressive prisoners are kept for the live case.
 */
#include "game/stations/areas/NewAreaPoint.h"

#include "engine/graphics/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/scene/References.h"
#include "game/core/AppEventProvider.h"
#include "game/core/GameFlags.h"
#include "game/core/SceneData.h"
#include "game/core/balance/BalanceConfig.h"
#include "game/progression/CameraLook.h"
#include "game/progression/tutorial/TutorialSystem.h"
#include "game/stations/base/InteractiveView.h"
#include "game/stations/court/ConvictedSeatView.h"
#include "game/stations/items/PointStorageView.h"
#include "game/units/player/PlayerView.h"
#include "game/units/prisoners/AggressiveView.h"

namespace cellblock
{

namespace
{

constexpr int COURT_TUTORIAL_PART = 8;

} // namespace

void NewAreaPoint::Describe(Fields& fields)
{
    BasePointView::Describe(fields);
    fields.Required("_areaPointType", _areaPointType);
    fields.Required("_deactivateWhenBuy", _deactivateWhenBuy);
    fields.Required("_activateWhenBuy", _activateWhenBuy);
    // The pay zone and the storage are members of the base, bound here under this class's own
    // field names; NewAreaView binds the same members under different ones.
    fields.Required("_interactiveView", _payZone);
    fields.Required("_storage", _payStorage);
    fields.Optional("_particle", _particle);
    fields.Optional("_NextinteractiveView", _nextInteractiveView);
    fields.Optional("_doorCollider", _doorCollider);
    fields.Optional("_seats", _seats);
    fields.Optional("_newAreaPoint", _newAreaPoint);
    fields.Optional("_cameraLook", _cameraLook);
}

void NewAreaPoint::SetConfig(const BasePointConfig* config)
{
    PayWhenPlayerStops();
    // The door collider stays off until CompleteBuy turns it on.
    EnableCollider(false);
    PayingPoint::SetConfig(config);
    Block();
    UpdateInfo();
}

void NewAreaPoint::Block()
{
    ShowRoom(false);
}

void NewAreaPoint::ShowRoom(bool isOpen)
{
    _deactivateWhenBuy->SetActive(!isOpen);
    _activateWhenBuy->SetActive(isOpen);
}

void NewAreaPoint::ShowLockedObject()
{
    UpdateInfo();
    PayingPoint::ShowLockedObject();
}

void NewAreaPoint::EnableCollider(bool enabled)
{
    // The collider is an optional field, so a room without one is left alone.
    if (_doorCollider)
        _doorCollider->SetEnabled(enabled);
}

void NewAreaPoint::CompleteBuy(bool byPlayer)
{
    _player->SetIsPlayerEnterFlag(false);
    PayingPoint::CompleteBuy(byPlayer);
    // Buying this area makes the linked one payable, which chains areas without a check of the
    // rank.
    if (_newAreaPoint)
        _newAreaPoint->HideLockedObject();
    // The event only matters to the tutorial, so it is not sent once that is finished.
    if (!_flags->Has(GameFlag::TutorialFinished))
        _eventProvider->TriggerEvent(AppEventType::Tutorial, GameEvents::BuySecondRoom);

    ShowRoom(true);
    if (byPlayer)
        _payZone->PlayVfx();
    EnableCollider(true);
    if (_particle)
        _particle->Play();
    SetActive(_payZone, false);
    ShowNextPoints(_nextInteractiveView);

    // The cap is saved, so a restored purchase has been counted already.
    if (byPlayer)
        RaiseAggressiveCap();
    StartRoom();
}

// Adds the balance's amount for this area to the aggressive count. JudicialRoom takes the Room3
// amount; Room4 and None fall through and add nothing.
void NewAreaPoint::RaiseAggressiveCap()
{
    const AggressivePrisoners& counts = _balance->AggressivePrisoners;
    AggressiveView& aggression = *_sceneData->AggressiveView1();
    if (_areaPointType == AreaPointType::ExpandRoom)
        aggression.IncreaseAggressiveCount(counts.ExpandRoom1);
    else if (_areaPointType == AreaPointType::Room2)
        aggression.IncreaseAggressiveCount(counts.Room2);
    else if (_areaPointType == AreaPointType::JudicialRoom)
        aggression.IncreaseAggressiveCount(counts.Room3);
}

// Runs for restored purchases too, so the flags are set again and the court seats shown after
// loading. ExpandRoom has nothing to start.
void NewAreaPoint::StartRoom()
{
    if (_areaPointType == AreaPointType::Room2)
    {
        _flags->Set(GameFlag::VisitorsUnlocked, true);
    }
    else if (_areaPointType == AreaPointType::Room4)
    {
        _flags->Set(GameFlag::Room4Unlocked, true);
    }
    else if (_areaPointType == AreaPointType::JudicialRoom)
    {
        for (ConvictedSeatView* seat : _seats)
            seat->Show();
        // The flag keeps the court tutorial from starting again when the purchase is restored
        // after it was done.
        if (!_flags->Has(GameFlag::Room3Tutorial))
            _tutorial->StartTutorial(1, COURT_TUTORIAL_PART, 1);
    }
}

} // namespace cellblock
