/*
 * Moves a prisoner between serving his time and an outburst. Starting one puts him at the cell's
 * aggressive point and pauses the countdown; BackToCell undoes this in two delayed steps, the seat
 * and then the running time. The cell and the countdown are both optional, so his state still
 * changes when either is absent.
 */
#include "game/units/prisoners/AIUnit.h"

#include "engine/scene/SceneObject.h"
#include "game/core/InvokeSystem.h"
#include "game/core/balance/BalanceConfig.h"
#include "game/stations/cells/BasePrisonCell.h"
#include "game/ui_framework/Bubble.h"

namespace cellblock
{

namespace
{

constexpr float FX_TIME = 1;
constexpr float SIT_DOWN_DELAY = 0.1f;
constexpr float RESUME_DELAY = 0.15f;

} // namespace

bool AIUnit::IsTimerLowValue() const
{
    return _countdown && _countdown->Elapsed() >= _balance->CanBeAggressiveAfter;
}

void AIUnit::StartAggressiveBehaviour()
{
    if (BasePrisonCell* cell = _life.Cell)
    {
        PlayTeleportFx(FX_TIME);
        cell->SetCurrentPrisoner(this);
        Teleport(cell->AggressivePoint().Position(), cell->AggressivePoint().LocalRotation());
        cell->DisableIcon();
        cell->StartAggressiveEvent();
    }

    _life.WasAngry = true;
    SetState(UnitState::Aggressive);
    SetEmojiState(EmotionState::Angry, _bubble);
    if (_countdown)
        _countdown->Pause();
}

void AIUnit::BackToCell()
{
    if (BasePrisonCell* cell = _life.Cell)
    {
        PlayTeleportFx(FX_TIME);
        // The delay of 0.1 is shorter than the 0.15 of ResumeCellTime, so he is on his seat before
        // his time runs on.
        _invoke->StartInvoke({this, &AIUnit::TeleportToSeat}, SIT_DOWN_DELAY);
        SetEmojiState(EmotionState::None);
        SetState(UnitState::Waiting);
        cell->StopAggressiveEvent();
        cell->EnableIcon();
    }
    _invoke->StartInvoke({this, &AIUnit::ResumeCellTime}, RESUME_DELAY);
}

void AIUnit::ResumeCellTime()
{
    SetState(UnitState::Waiting);
    SetActive(_bubble, false);
    if (_countdown)
        _countdown->Play();
}

} // namespace cellblock
