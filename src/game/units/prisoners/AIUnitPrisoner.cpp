/*
 * Carries a prisoner from being picked up to his release. CanStartTake guards the player's touch,
 * Take makes him follow _life.Taker, and MoveToCell claims a seat, poses him and starts the
 * countdown. When that finishes, FinishCellTime hides him, and ComeOutOfCell, a moment later,
 * shows him outside and sends him to the queue. OnCountdownFinished is shared with convicts, who
 * go to FinishJudgement instead. _life holds the seat, cell, owner and register that these steps
 * pass on to one another.
 */
#include "game/units/prisoners/AIUnit.h"

#include "engine/device/IHaptics.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "game/core/AppEventProvider.h"
#include "game/core/GameFlags.h"
#include "game/core/InvokeSystem.h"
#include "game/core/Random.h"
#include "game/progression/UpgradePlayerSystem.h"
#include "game/services/ads/InterRepeatSystem.h"
#include "game/stations/base/InteractiveView.h"
#include "game/stations/base/PointsFactory.h"
#include "game/stations/cells/BasePrisonCell.h"
#include "game/stations/cells/PrisonerSeatView.h"
#include "game/ui_framework/Bubble.h"
#include "game/ui_framework/FxFactory.h"
#include "game/units/player/PlayerView.h"

#include <stdexcept>

namespace cellblock
{

namespace
{

constexpr float LOCK_UP_FX_TIME = 0.5f;
constexpr float RELEASE_FX_TIME = 1.5f;
constexpr float COME_OUT_DELAY = 0.15f;

/// Seconds for everyone while the court's tutorial runs.
constexpr float ROOM3_TUTORIAL_TIME = 4;

/// What the bar of a prisoner shows whom the tutorial has put straight into a cell.
constexpr int TUTORIAL_COUNTDOWN = 4;

} // namespace

bool AIUnit::CanStartTake() const
{
    const bool isWaiting =
        State() == UnitState::Waiting || State() == UnitState::WaitingCop || State() == UnitState::MoveToSeat;

    // In a cell, and just out of it, there are moments in which he sits while his time stands still.
    const bool isLockedUp = _life.Owner && _life.Owner->GetUnitOwnerType() == UnitOwnerType::CellPoint;
    // A running countdown means that he is serving time; a unit without one cannot be taken at
    // all.
    return isWaiting && !isLockedUp && _countdown && !_countdown->IsRunning();
}

void AIUnit::StartTake(SceneObject& taker)
{
    // Take walks to the taker's position at once, so the taker has to be set first.
    _life.Taker = &taker;
    Take();
}

void AIUnit::OnPlayerTouch(Collider& other)
{
    const bool isWanted = IsPrisoner() || Skin == UnitSkinType::PrisonerTutorial || Skin == UnitSkinType::Convicted;
    if (!IsPlayer(other) || !isWanted || !CanStartTake() || _player->CriminalIsFull())
        return;

    StartTake(_player->Object());
    SetOwner(*_player, true);
    ChangeSpeed(*_player);
    OnPlayerTakeCriminal.Raise(_life.Assistant);
    _haptics->LightImpact();
}

void AIUnit::OnTriggerStay(Collider& other)
{
    // Repeating the check while they touch picks up a prisoner who becomes ready, or a player who
    // gets room, only after the first contact.
    OnPlayerTouch(other);
}

void AIUnit::OnPlayerLetGo()
{
    // A prisoner already handed to a cell or a judge has another owner, so the player's letting go
    // leaves him alone.
    if (_life.Owner != _player.Get() || Skin == UnitSkinType::Visitor || Skin == UnitSkinType::PoliceMan)
        return;

    HideProgressBar();
    _life.Owner = _life.SavedOwner;
}

void AIUnit::Take()
{
    const bool isConvict = Skin == UnitSkinType::Convicted;
    if (Skin == UnitSkinType::Prisoner2)
        OnDecreaseCounter.Raise(*this);
    if (_sadProgress)
        _sadProgress->Reset().Pause();
    if (!isConvict)
    {
        ShowSkinInBubble();
        _life.IsHasPoliceMan = false;
    }

    HideProgressBar();
    SetState(UnitState::Following);
    SetLayerWeight(CARRY_LAYER, 1);
    SetActive(_selectCycle, true);
    SetActive(_plate, false);
    WalkTo(_life.Taker->Position());

    Report(GameEvents::TakePrisoner);
    _interactiveView->Hide();
    // On the player's touch SetOwner is called after Take, so listeners get the previous owner
    // here.
    OnChangeOwner.Raise(*this, _life.Owner);

    // The seat is forgotten as it is freed, so a later Take cannot free it under somebody who has
    // claimed it since.
    if (SeatView* seat = std::exchange(_life.Seat, nullptr))
    {
        seat->SetFree(true);
        if (isConvict)
            Report(GameEvents::TakeConvicted);
    }
}

void AIUnit::MoveToCell(BasePointView& point)
{
    auto* cell = dynamic_cast<BasePrisonCell*>(&point);
    const PrisonerSeatView* seat = cell ? TakeCellSeat(*cell) : nullptr;
    if (!seat)
        return;

    PlayTeleportFx(LOCK_UP_FX_TIME);
    TakeCellPose(*seat);
    // He is put into his cell at once, so his time starts here. A convict walks to his seat, and
    // his time starts on arrival.
    PlayProgress();
    NormalizeSpeed();
    OnMoveToCell.Raise(*this);

    if (_life.WasVip)
        _eventProvider->TriggerEvent(AppEventType::Tasks, GameEvents::VipInCell);
    _interRepeatSystem->ShowInter(AdPlacement::PrisonerInJail);
}

// Claims the seat as MoveToCell does, but neither poses him nor starts the countdown, which merely
// shows 4.
void AIUnit::TutorialMoveToCell(BasePrisonCell& cell)
{
    if (!TakeCellSeat(cell))
        return;

    cell.CountPrisoner();
    GetCountdown().ShowValue(TUTORIAL_COUNTDOWN);
    _interRepeatSystem->ShowInter(AdPlacement::PrisonerInJail);
}

const PrisonerSeatView* AIUnit::TakeCellSeat(BasePrisonCell& cell)
{
    PrisonerSeatView* seat = cell.GetFreeSeat();
    // Both conditions are checked before anything is written, so a null result means that neither
    // the unit nor the cell's seat has changed.
    if (!seat || !_countdown)
        return nullptr;

    SetActive(_bubble, false);
    _life.Seat = seat;
    seat->SetFree(false);
    _life.Owner = &cell;
    OnChangeOwner.Raise(*this, &cell);

    SetActive(_selectCycle, false);
    _life.Cell = &cell;
    // Remembered now for the time after his release, when JoinQueue looks for a place at this
    // register and _life.Cell is already cleared.
    _life.CashRegister = _pointsFactory->GetCashierPointById(cell.CashierPointId());
    // With the agent off, nothing steers him away from his pose. OnCountdownFinished switches it
    // on again.
    _navMeshAgent->SetEnabled(false);
    return seat;
}

void AIUnit::TakeCellPose(const PrisonerSeatView& seat)
{
    if (Skin == UnitSkinType::Prisoner1)
    {
        const std::array poses{std::pair{UnitState::Lie, &seat.Lie()}, std::pair{UnitState::PushUp, &seat.PushUp()},
                               std::pair{UnitState::Cry, &seat.Cry()}};
        // The three poses have the indices 0 to 2, so the upper bound of Range must be exclusive.
        // By the same rule the Range(0, 2) below gives 0 for standing and 1 for sitting.
        const auto& [state, place] = poses[static_cast<std::size_t>(_random->Range(0, static_cast<int>(poses.size())))];
        Teleport(place->Position(), place->LocalRotation());
        SetState(state);
    }
    else if (Skin == UnitSkinType::Prisoner2)
    {
        const bool sits = _random->Range(0, 2) == 1;
        if (sits)
            TeleportToSeat();
        else
            Teleport(seat.StayPoint().Position(), seat.StayPoint().LocalRotation());
        SetState(sits ? UnitState::Waiting : UnitState::Idle);

        if (_flags->Has(GameFlag::LowPrisonerSpawn))
            _flags->Set(GameFlag::AddSomePrisoners);
    }
}

// Outbursts and the way back to the seat use this too, so until TutorialFinished is set they also
// report MoveToCell.
void AIUnit::Teleport(Vec3 position, Quat localRotation)
{
    Object().SetPosition(position);
    Object().SetLocalRotation(localRotation);
    if (_flags->Has(GameFlag::TutorialFinished))
        return;

    Report(GameEvents::MoveToCell);
    if (Skin == UnitSkinType::Prisoner1 && _life.WasVip)
        Report(GameEvents::VipInCell);
}

void AIUnit::TeleportToSeat()
{
    if (_life.Seat)
        Teleport(_life.Seat->Object().Position(), _life.Seat->Pos().LocalRotation());
}

float AIUnit::CellTime() const
{
    return IsRoom3TutorialRunning() ? ROOM3_TUTORIAL_TIME : Shortened(ConfigValue(GameParamType::Timer, 1));
}

// The parameter is a percentage: 0 leaves the time as it is and 100 brings it to 0. CellTime does
// not apply it to the tutorial's fixed 4 seconds.
float AIUnit::Shortened(float seconds) const
{
    return (1 - _upgradePlayerSystem->GetParamValue(GameParamType::Room1Speed) / 100) * seconds;
}

bool AIUnit::IsRoom3TutorialRunning() const
{
    return _flags->Has(GameFlag::Room3Tutorial) && !_flags->Has(GameFlag::Room3TutorialFinished);
}

// For callers that rely on a countdown. Those that may meet a unit without one test _countdown
// first.
Countdown& AIUnit::GetCountdown()
{
    if (!_countdown)
        throw std::logic_error("a unit that is not set up as a prisoner has no countdown");
    return *_countdown;
}

void AIUnit::UpdateIncomeTimer()
{
    GetCountdown().Set(CellTime());
}

void AIUnit::PlayProgress()
{
    // The time is worked out afresh at each start, so upgrades and tutorial flags count as they
    // stand at that moment.
    UpdateIncomeTimer();
    GetCountdown().Play();
}

void AIUnit::OnCountdownFinished()
{
    // Sitting in a cell and arriving at the judge both leave the agent off, so it comes on before
    // either branch.
    _navMeshAgent->SetEnabled(true);
    if (Skin == UnitSkinType::Convicted)
        FinishJudgement();
    else
        FinishCellTime();

    OnCollider();
    // Sets the full time again without starting it; PlayProgress does that.
    UpdateIncomeTimer();
    HideProgressBar();
    _navMeshAgent->AvoidsOthers = false;
}

void AIUnit::FinishCellTime()
{
    // The seat is freed for others, but the pointer stays, because ComeOutOfCell still reads the
    // exit position from it.
    if (_life.Seat)
        _life.Seat->SetFree(true);
    DeactivateVisual();
    _life.Cell = nullptr;
    _invoke->StartInvoke({this, &AIUnit::ComeOutOfCell}, COME_OUT_DELAY);
}

void AIUnit::ComeOutOfCell()
{
    ActivateVisual();
    const auto* seat = dynamic_cast<const PrisonerSeatView*>(_life.Seat);
    if (!seat || !seat->OutCellPos())
        return;

    Object().SetPosition(seat->OutCellPos()->Position());
    _fxFactory->PlayFx(FXType::Confetti, RELEASE_FX_TIME, _fxPoint->Position());
    _life.Seat = nullptr;
    if (!JoinQueue())
    {
        // This event does not end the search, since JoinQueue has already scheduled its own next
        // try.
        const std::string_view error = "A released prisoner finds no place in the queue";
        _eventProvider->TriggerEvent(GameEvents::LogError, {std::string_view("exception"), error});
    }
}

} // namespace cellblock
