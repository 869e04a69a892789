/*
 * Runs a waiting room that can be bought: SetConfig hides its assets and seats, and CompleteBuy
 * shows the seats and opens the room. Other code then finds places through the free flag of the
 * seats.
 */
#include "game/stations/court/ConvictedPoint.h"

#include "engine/scene/References.h"
#include "game/core/GameFlags.h"
#include "game/stations/base/InteractiveView.h"
#include "game/stations/court/ConvictedSeatView.h"
#include "game/stations/items/PointStorageView.h"

namespace cellblock
{

void ConvictedPoint::Describe(Fields& fields)
{
    BasePointView::Describe(fields);
    fields.Required("_interactiveView", _payZone);
    fields.Required("_storageView", _payStorage);
    fields.Optional("_assets", _assets);
    fields.Optional("_nextinteractiveView", _nextInteractiveView);
    fields.Optional("IsFirstPoint", IsFirstPoint);
    fields.Optional("IsEnableOnStart", IsEnableOnStart);
    fields.Optional("_isJudgeSeat", _isJudgeSeat);
}

void ConvictedPoint::SetConfig(const BasePointConfig* config)
{
    PayWhenPlayerStops();
    SetActive(_assets, false);
    _seats = Object().GetComponentsInChildren<ConvictedSeatView>(Search::WithInactive);
    // Init marks a hidden seat taken, so GetFreePoint passes over it until it is shown.
    for (ConvictedSeatView* seat : _seats)
        seat->Init();

    if (!IsFirstPoint)
        SetActive(_payZone, false);
    if (IsEnableOnStart)
        Open(false);
    PayingPoint::SetConfig(config);
    UpdateInfo();
}

void ConvictedPoint::CompleteBuy(bool byPlayer)
{
    // Show also marks a seat free, so skipping it here keeps the seats of a judge's room out of
    // GetFreePoint until something else shows them.
    if (!_isJudgeSeat)
    {
        for (ConvictedSeatView* seat : _seats)
            seat->Show();
    }
    Open(byPlayer);
    PlayAnimation();
    SetActive(_payZone, false);
    PayingPoint::CompleteBuy(byPlayer);
}

void ConvictedPoint::Open(bool byPlayer)
{
    _isBought = true;
    RetirePayZone(byPlayer);
    SetActive(_assets, true);
    ShowNextPoints(_nextInteractiveView);
    // Set on each opening, so a room with IsEnableOnStart unlocks convicts without a purchase.
    _flags->Set(GameFlag::ConvictedUnlocked, true);
}

ConvictedSeatView* ConvictedPoint::GetFreePoint() const
{
    return FindSeat(_seats);
}

ConvictedSeatView* ConvictedPoint::GetBusyPoint() const
{
    return FindSeat(_seats, false);
}

} // namespace cellblock
