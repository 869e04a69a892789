/*
 * Runs the endless cycle of a patrol car. PostOrder asks for one kind of supply, and deliveries by
 * the player or a clerk fill the policeman's storage until CompleteOrder sends the car off. Tween,
 * car and invoke callbacks then carry the trip: Depart, OnCarTargetReached and OnCarReturned,
 * after which the policeman walks to the register. His OnReturned event leads to CompleteCycle,
 * which posts the next order. One timer, created at the first departure and reused, drives both
 * the progress bar and the moment of the way back.
 */
#include "game/stations/garage/PoliceCarPoint.h"

#include "engine/data/ContentError.h"
#include "engine/scene/References.h"
#include "engine/tween/Tweener.h"
#include "game/core/AppEventProvider.h"
#include "game/core/GameFlags.h"
#include "game/core/InvokeSystem.h"
#include "game/core/Numbers.h"
#include "game/core/Random.h"
#include "game/services/ads/InterRepeatSystem.h"
#include "game/stations/base/InteractiveView.h"
#include "game/stations/base/PointsFactory.h"
#include "game/stations/garage/PoliceCarView.h"
#include "game/stations/items/CollectableItemsFactory.h"
#include "game/stations/items/PointStorageView.h"
#include "game/stations/production/TrashPointView.h"
#include "game/ui_framework/FxFactory.h"
#include "game/ui_framework/ProgressBarView.h"
#include "game/ui_framework/UIFactory.h"
#include "game/units/staff/AICarPoliceman.h"

#include <algorithm>
#include <array>

namespace cellblock
{

namespace
{

// The very first trip of a game is short, so that the tutorial does not drag.
constexpr float FIRST_TRIP_TIME = 5;
// Covers both ways, so the car drives 8 seconds out and 8 back.
constexpr float TRIP_TIME = 16;

constexpr float COP_TURN_TIME = 0.5f;
constexpr float TELEPORT_TIME = 1;
constexpr float TELEPORT_HEIGHT = 0.25f;

} // namespace

void PoliceCarPoint::Describe(Fields& fields)
{
    DeliveryPoint::Describe(fields);
    fields.Required("_cop", _cop);
    fields.Required("_copPosition", _copPosition);
    fields.Required("_progressBarPosition", _progressBarPosition);
    fields.Optional("_pointTimer", _pointTimer);
}

void PoliceCarPoint::OnLoaded()
{
    if (!_cop->Storage())
        throw ContentError(_cop->Object().Path() + ": a car policeman needs a storage");
}

void PoliceCarPoint::SetConfig(const BasePointConfig* config)
{
    PayWhenPlayerStops();
    DeliveryPoint::SetConfig(config);
    UpdateInfo();
    if (IsEnableOnStart)
        CompleteBuy(false);
    if (IsBought())
        CycleComplete.Raise(*this);
}

void PoliceCarPoint::OnDestruct()
{
    // Undoes what CompleteBuy and ShowProgressBar set up. With the flag down, the next CompleteBuy
    // opens the point again, and with the timer pointer cleared, the next trip creates a new timer
    // and bar.
    _cop->OnReturned.RemoveAll(this);
    _isInService = false;
    _progressIncome = nullptr;
    DeliveryPoint::OnDestruct();
}

void PoliceCarPoint::CompleteBuy(bool byPlayer)
{
    // A point that is enabled on start comes here a second time when the save is restored.
    if (!std::exchange(_isInService, true))
    {
        Open(byPlayer);
        _payZone->DeactivateOutlineBody();
        _cop->Init();
        // Has to stay inside the guard: a second subscription would run CompleteCycle twice for
        // each return and post two orders.
        _cop->OnReturned.Add(this, &PoliceCarPoint::CompleteCycle);
        PostOrder();
    }
    DeliveryPoint::CompleteBuy(byPlayer);
}

void PoliceCarPoint::Tick(float deltaTime)
{
    _cop->Tick(deltaTime);
    DeliveryPoint::Tick(deltaTime);
}

void PoliceCarPoint::GetResources()
{
    const GameParamType type = _random->RandomValue(SUPPLIES);
    GetNeedResources(type, DrawAmount());
}

void PoliceCarPoint::PostOrder()
{
    GetResources();
    CycleComplete.Raise(*this);
}

// Posts exactly one entry, on which IsAnythingCarriedWanted relies when it looks only at the
// front. It also shows the zone again that Depart hid. CycleComplete is not raised here but in
// PostOrder, so a direct caller changes the order without announcing a new cycle.
void PoliceCarPoint::GetNeedResources(GameParamType type, int count)
{
    _requiredResources = {RequireItem(type, count)};
    _state = PointState::Available;
    ShowBubble();
    _payZone->ResetOutlineBodyScale();
    SetActive(_payZone, true);
    _hasOrder = true;
}

void PoliceCarPoint::SpendResources()
{
    // Goes on only if this very call delivered the last missing item; a call that takes nothing
    // must not complete the order. The check for the trash tutorial belongs to the player's
    // deliveries, so PlaceItem does not make it.
    if (TakeFromPlayer(*_cop->Storage()) == GameParamType::None || !_requiredResources.empty())
        return;
    CompleteOrder();
    TrashTutorChecker();
}

void PoliceCarPoint::PlaceItem(IStorage& storage, GameParamType itemType)
{
    // The item moves before it is checked against the order, so a type that is not wanted still
    // ends up in the policeman's storage, but does not count.
    _items->MoveItemsFromTo(storage, *_cop->Storage(), itemType, 1, true);
    if (!CountDelivered(itemType))
        return;

    if (_requiredResources.empty())
        CompleteOrder();
    else
        _awaitClerk = false;
}

void PoliceCarPoint::CompleteOrder()
{
    _eventProvider->TriggerEvent(AppEventType::Tutorial, GameEvents::GiveResources);
    _eventProvider->TriggerEvent(AppEventType::Tasks, GameEvents::SendPoliceCar);
    // The order is closed before OrderComplete is raised, so handlers already see State as
    // NotAvailable and HasOrder as false. It also makes TakeFromPlayer refuse further items during
    // the half second in which the policeman turns and the zone is still active.
    _state = PointState::NotAvailable;
    _hasOrder = false;
    OrderComplete.Raise(*this);
    HideBubble();

    // Shortens only the first trip: 5 seconds in total, 2.5 each way. OnCarReturned then sets the
    // regular time. This has to happen before Depart, where both the car and the timer read their
    // durations.
    if (!_flags->Has(GameFlag::FirstPoliceCarEvent))
    {
        SetTripTime(FIRST_TRIP_TIME);
        _flags->Set(GameFlag::FirstPoliceCarEvent, true);
    }
    Tweens()
        .Rotate(_cop->Object(), {0, 180, 0}, COP_TURN_TIME)
        .SetRelative()
        .OnComplete({this, &PoliceCarPoint::Depart});
}

// Keeps the total and the car's one-way time in step, as the moment of the return is worked out
// from both. The running timer has its own target, which the caller must change separately.
void PoliceCarPoint::SetTripTime(float seconds)
{
    _pointTimer = seconds;
    _car->SetMoveDuration(seconds / 2);
}

void PoliceCarPoint::Depart()
{
    ShowCop(false);
    _car->Run();
    _car->OnDestinationReached.AddOnce(this, &PoliceCarPoint::OnCarTargetReached);
    SetActive(_payZone, false);
    // Must come before Play, because the first call creates the timer.
    ShowProgressBar();
    _progressIncome->Play();
    _interRepeatSystem->ShowInter(AdPlacement::Room2PointCopComplete);
}

void PoliceCarPoint::ShowProgressBar()
{
    if (!_progressIncome)
    {
        // Created once with the trip time of the first departure, which may be the short one.
        // Later trips reuse it with the target that OnCarReturned sets.
        _progressIncome = &CreateTimer(GameParamType::Speed, _pointTimer, false, {});
        _progressIncome->UpdatedEvent.Add(this, &PoliceCarPoint::UpdateBarText);
        _progressBar = &_uiFactory->SpawnProgressBar(_progressBarPosition->Position(), *_progressIncome, true);
        _progressBar->EnableText(true);
    }
    _progressBar->ChangeProgress(*_progressIncome, true);
    SetActive(_progressBar, true);
}

void PoliceCarPoint::UpdateBarText()
{
    // Shows whole seconds without the minutes: 15.9 left reads 15, and 75 left would also read 15.
    _progressBar->UpdateText(TruncateToInt(_progressIncome->LeftValue()) % 60);
}

void PoliceCarPoint::OnCarTargetReached()
{
    _car->OnDestinationReached.RemoveAll(this);
    // Both ways end in the same event, so the handler is swapped here: the next arrival means that
    // the car is home.
    _car->OnDestinationReached.Add(this, &PoliceCarPoint::OnCarReturned);
    // Waits just long enough for the way back to end as the timer runs out. On a trip of 16
    // seconds, 8 are left on arrival and the way back takes 8, so the wait is about zero.
    _invokes->StartInvoke({_car, &PoliceCarView::Return}, _progressIncome->LeftValue() - _car->MoveDuration());
}

void PoliceCarPoint::OnCarReturned()
{
    _car->OnDestinationReached.RemoveAll(this);
    _car->Reset();
    SetTripTime(TRIP_TIME);
    // The timer may still hold the 5 seconds of the first trip, and SetTripTime does not reach it.
    _progressIncome->SetTarget(TRIP_TIME);
    HideProgressBar();
    // The policeman must be placed and shown before he is sent to the register; the next order
    // waits until he comes back.
    CopExit();
    _cop->GoToCashRegister();
}

void PoliceCarPoint::HideProgressBar()
{
    // Rewound and paused, not discarded, so that Depart can play it again from the start.
    _progressIncome->Reset().Pause();
    SetActive(_progressBar, false);
}

void PoliceCarPoint::CopExit()
{

    // Moved before he is shown, because ShowCop plays the effect where he stands at that moment.
    _cop->Object().SetPosition(_copPosition->Position());
    ShowCop(true);
}

void PoliceCarPoint::ShowCop(bool shown)
{
    _fxFactory->PlayFx(FXType::Teleport, TELEPORT_TIME, _cop->Object().Position() + UP * TELEPORT_HEIGHT);
    SetActive(_cop, shown);
}

void PoliceCarPoint::CompleteCycle()
{
    // Absolute, unlike the relative half turn in CompleteOrder, so turns do not add up from cycle
    // to cycle.
    _cop->Object().SetRotation(FromYaw(180));
    PostOrder();
}

// Works in two steps over separate deliveries. The first time the player has leftovers that no
// open order wants, the camera shows him the bin. On a later delivery that again leaves him with
// supplies, the tutorial is completed, provided that it was started meanwhile. Without a bin,
// before the tutorial has reached its step, or once it is complete, nothing happens.
void PoliceCarPoint::TrashTutorChecker()
{
    // The item that completed the order is still in the player's hands, hence more than one.
    const auto isLeftOver = [this](GameParamType type) { return _items->GetItemCountFromPlayer(type) > 1; };
    auto* bin = _points->GetFirstPointByType<TrashPointView>(PointType::Trash);
    if (!bin || _flags->Has(GameFlag::TrashTutorComplete) || !_flags->Has(GameFlag::TutorialSaveStep14) ||
        std::ranges::none_of(SUPPLIES, isLeftOver))
        return;

    if (_flags->Has(GameFlag::PlayerFirstTrashLook))
    {
        if (_flags->Has(GameFlag::TrashTutorStarted))
            bin->TrashTutorComplete();
    }
    else if (!IsAnythingCarriedWanted())
    {
        _flags->Set(GameFlag::PlayerFirstTrashLook, true);
        bin->MoveCameraToTrash();
    }
}

bool PoliceCarPoint::IsAnythingCarriedWanted() const
{
    // The point that has just been served does not count, as CompleteOrder has already made it
    // NotAvailable. The test for an empty order must precede front().
    return _points->FindPoint<PoliceCarPoint>(PointType::PoliceCarPoint, [this](const PoliceCarPoint& point) {
        return point.State() == PointState::Available && !point.Order().empty() &&
               _items->GetItemCountFromPlayer(point.Order().front().Type) > 0;
    });
}

} // namespace cellblock
