/*
 * Sells a row of seats and then answers which of them are free or taken. SetConfig collects the
 * seats and ties the pay zone to a short wait before money is spent. CompleteBuy reveals the seats
 * and opens the next points, both for a purchase and for a restored save.
 */
#include "game/stations/arrivals/PrisonerSeatsPoint.h"

#include "engine/scene/References.h"
#include "game/core/AppEventProvider.h"
#include "game/core/SceneData.h"
#include "game/stations/base/InteractiveView.h"
#include "game/stations/cells/PrisonerSeatView.h"
#include "game/stations/items/PointStorageView.h"
#include "game/units/UnitFactory.h"
#include "game/units/player/PlayerView.h"

namespace cellblock
{

PrisonerSeatsPoint::PrisonerSeatsPoint()
    : PayingPoint({.Size = PaymentRules::Instalments::Fixed,
                   .WhenShort = PaymentRules::Shortfall::Stop,
                   .OneRunAtATime = false})
{
}

void PrisonerSeatsPoint::Describe(Fields& fields)
{
    BasePointView::Describe(fields);
    fields.Required("_interactiveView", _payZone);
    fields.Required("_storageView", _payStorage);
    fields.Optional("_assets", _assets);
    fields.Optional("_nextinteractiveView", _nextInteractiveView);
    fields.Optional("IsFirstPoint", IsFirstPoint);
}

void PrisonerSeatsPoint::SetConfig(const BasePointConfig* config)
{
    // Inactive seats are included, because a seat may still be hidden before the row is bought.
    _seats = Object().GetComponentsInChildren<PrisonerSeatView>(Search::WithInactive);
    for (PrisonerSeatView* seat : _seats)
        seat->Init();
    // Later rows start with their pay zone hidden; only the first can be paid for from the start.
    if (!IsFirstPoint)
        SetActive(_payZone, false);

    GameProgress& wait = CreateSpendTimer(GameParamType::TakePrisonerTimer);
    _payZone->OnPlayerEnter.Add(this, [this, &wait] {
        // The player is marked as inside before the wait begins, and leaving only clears that
        // mark.
        SetPlayerInside(true);
        wait.Play();
    });
    _payZone->OnPlayerExit.Add(this, [this] { SetPlayerInside(false); });

    PayingPoint::SetConfig(config);
    UpdateInfo();
}

void PrisonerSeatsPoint::CompleteBuy(bool byPlayer)
{
    for (PrisonerSeatView* seat : _seats)
        seat->Show();
    RetirePayZone(byPlayer);
    SetActive(_assets, true);
    PlayAnimation();
    ShowNextPoints(_nextInteractiveView);

    // Tutorial steps run only for a real purchase; a restored save passes byPlayer as false and
    // skips them.
    if (IsFirstPoint && byPlayer)
    {
        if (AIUnit* unit = _sceneData->TutorialUnit)
            _units->SetSeatPointForTutorial(*unit);
        _eventProvider->TriggerEvent(AppEventType::Tutorial, GameEvents::BuyFirstSeats);
    }
    // The base runs last, when the seats are already shown.
    PayingPoint::CompleteBuy(byPlayer);
}

PrisonerSeatView* PrisonerSeatsPoint::GetFreePoint() const
{
    return FindSeat(_seats);
}

PrisonerSeatView* PrisonerSeatsPoint::GetBusyPoint() const
{
    // The false asks for a taken seat instead of a free one.
    return FindSeat(_seats, false);
}

bool PrisonerSeatsPoint::IsPlayerInside() const
{
    // Asks the player itself, not the pay zone.
    return _player->IsPlayerEnter();
}

} // namespace cellblock
