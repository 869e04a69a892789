/*
 * Serves one visitor at a time at a counter. Once a unit has been set as the current one and steps
 * into the zone, TakeOrder picks one of two resources and shows it in a bubble. The player fills
 * the order by walking in with the item while the visitor is seated, and PlaceItem fills it from
 * another storage. CompleteOrder then sends the visitor on and clears the order. The same zone
 * takes the purchase before the counter opens and the orders afterwards.
 */
#include "game/stations/visitors/VisitorPoint.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/scene/References.h"
#include "game/core/AppEventProvider.h"
#include "game/core/GameLayers.h"
#include "game/core/Random.h"
#include "game/stations/base/InteractiveView.h"
#include "game/stations/items/CollectableItemsFactory.h"
#include "game/stations/items/PointStorageView.h"
#include "game/stations/visitors/VisitorSeatView.h"
#include "game/ui_framework/Bubble.h"
#include "game/ui_framework/UIFactory.h"
#include "game/units/player/PlayerView.h"
#include "game/units/prisoners/AIUnit.h"

namespace cellblock
{

namespace
{

constexpr float BUBBLE_HEIGHT = 0.4f;

} // namespace

void VisitorPoint::Describe(Fields& fields)
{
    BasePointView::Describe(fields);
    // The zone named "_interactiveView" is the inherited pay zone here, and "_storageView" is the
    // inherited _payStorage.
    fields.Required("_interactiveView", _payZone);
    fields.Required("_storageView", _payStorage);
    fields.Required("_storageView2", _storageView2);
    fields.Required("_policeAnimator", _policeAnimator);
    fields.Optional("_nextinteractiveView", _nextInteractiveView);
    fields.Optional("IsEnableOnStart", IsEnableOnStart);
    fields.Optional("_isCanBuy", _isCanBuy);
}

void VisitorPoint::SetConfig(const BasePointConfig* config)
{
    _currentNeedResList = {_payStorage->ParamType(), _storageView2->ParamType()};
    PayWhenPlayerStops();
    _payZone->OnZoneEnterAction.Add(this, &VisitorPoint::OnZoneEnter);
    _policeAnimator->SetTrigger("Sitting_2");
    // The seats must be gathered and initialised before Open, which shows them.
    _seats = Object().GetComponentsInChildren<VisitorSeatView>();
    for (VisitorSeatView* seat : _seats)
        seat->Init();

    // Unless the counter cannot be bought or is bought from the start, its zone stays as it was laid out: a station
    // before it may be the one to reveal it.
    if (!_isCanBuy)
    {
        SetActive(_payZone, false);
        _player->SetIsPlayerEnterFlag(false);
        _isBought = false;
    }
    // This comes after the _isCanBuy branch, so a counter with both settings ends up open. It
    // calls Open rather than CompleteBuy, so the next stations are not revealed from here.
    if (IsEnableOnStart)
    {
        SetActive(_payZone, true);
        Open(false);
        CycleComplete.Raise(*this);
    }
    PayingPoint::SetConfig(config);
    UpdateInfo();
}

void VisitorPoint::CompleteBuy(bool byPlayer)
{
    Open(byPlayer);
    ShowNextPoints(_nextInteractiveView);
    PayingPoint::CompleteBuy(byPlayer);
}

void VisitorPoint::Open(bool byPlayer)
{
    _isBought = true;
    for (VisitorSeatView* seat : _seats)
        seat->Show();

    // The zone stays, without its looks: from now on it takes orders.
    RetirePayZone(byPlayer);
    _payZone->ActivateCollider();
    _payZone->DeactivateOutlineBody();
}

VisitorSeatView* VisitorPoint::GetFreePoint() const
{
    return FindSeat(_seats);
}

// Units other than the current one are ignored, so a passer-by cannot place an order.
void VisitorPoint::OnZoneEnter(Collider& other)
{
    if (IsPlayer(other))
        SpendResources();
    else if (_currentUnit && other.Layer() == GameLayers::AI_LAYER &&
             other.Object().GetComponentInChildren<AIUnit>() == _currentUnit)
        TakeOrder();
}

// Needs a current unit, which OnZoneEnter has checked. A unit that is already seated does not
// order either.
void VisitorPoint::TakeOrder()
{
    // A visitor who is jostled out of the zone and back in does not change his mind.
    if (_hasOrder || _currentUnit->State() == UnitState::VisitorSeat)
        return;

    _currentNeedRes = _random->RandomValue(_currentNeedResList);
    _bubble = &_uiFactory->SpawnBubble();
    _bubble->Show(EnumName(_currentNeedRes), false);
    _bubble->UpdatePosition(OnFloor(Object().Position()) + UP * BUBBLE_HEIGHT, {});
    _hasOrder = true;
    OnCustomerCame.Raise(*this);
}

void VisitorPoint::SpendResources()
{
    // The order is tested first, because _currentUnit may be null without one.
    if (!_hasOrder || _currentUnit->State() != UnitState::VisitorSeat ||
        _items->GetItemCountFromPlayer(_currentNeedRes) == 0)
        return;

    _items->LateMoveItemsFromPlayer(*_payStorage, _currentNeedRes, 1, true);
    CompleteOrder();
}

void VisitorPoint::PlaceItem(IStorage& storage)
{
    // The item goes into the storage even if the player has filled the order in the meantime.
    // Completing is then skipped, as CompleteOrder would have no unit to send on.
    _items->MoveItemsFromTo(storage, *_payStorage, _currentNeedRes, 1, true);
    if (_hasOrder)
        CompleteOrder();
}

void VisitorPoint::CompleteOrder()
{
    _eventProvider->TriggerEvent(AppEventType::Tasks, GameEvents::VisitorGotItem);
    // The exchange clears the pointer before the unit is sent on, so the counter no longer refers
    // to it during the call.
    std::exchange(_currentUnit, nullptr)->SetCashRegister();
    _uiFactory->RemoveBubble(std::exchange(_bubble, nullptr));
    // All seats are freed, since the counter has a single current visitor.
    for (VisitorSeatView* seat : _seats)
        seat->IsFree = true;
    _hasOrder = false;
    _awaitClerk = false;
    // Raised last, so listeners find the order state already cleared and can book the next
    // visitor.
    OrderComplete.Raise(*this);
}

} // namespace cellblock
