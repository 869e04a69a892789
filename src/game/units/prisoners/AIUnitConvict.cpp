/*
 * Takes a convict through judgement. MoveToJudge claims a seat, the countdown halts at one value
 * until a resource is delivered, and its end draws a verdict that decides the exit. _life.Judge
 * marks the stretch in which countdown seconds matter here; WalkWithVerdict clears it just before
 * he joins the queue.
 */
#include "game/units/prisoners/AIUnit.h"

#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/SceneObject.h"
#include "game/core/InvokeSystem.h"
#include "game/core/LevelSystem.h"
#include "game/core/LevelView.h"
#include "game/core/Random.h"
#include "game/stations/court/ConvictedSeatView.h"
#include "game/stations/court/JudgePoint.h"
#include "game/ui_framework/Bubble.h"

namespace cellblock
{

namespace
{

constexpr int TUTORIAL_QUERY_TIME = 2;
constexpr float VERDICT_DELAY = 0.6f;

} // namespace

void AIUnit::MoveToJudge(BasePointView& point)
{
    auto* judge = dynamic_cast<JudgePoint*>(&point);
    ConvictedSeatView* seat = judge ? judge->GetFreeSeat() : nullptr;
    // The countdown is checked before the seat is claimed, because his arrival starts it and would
    // throw without one.
    if (!seat || !_countdown)
        return;

    SetActive(_bubble, false);
    _life.Seat = seat;
    seat->SetFree(false);
    _life.Owner = judge;
    SetActive(_selectCycle, false);
    _life.Judge = judge;

    WalkTo(seat->Pos().Position());
    _navMeshAgent->AvoidsOthers = false;
    SetState(UnitState::MovingToCell);
    SetLayerWeight(CARRY_LAYER, 0);
    NormalizeSpeed();
    OnChangeOwner.Raise(*this, judge);
}

void AIUnit::OnCountdownSecond(int value)
{
    // The tutorial's countdown is set to just 4, so it has a query value of its own, 2.
    if (!_life.Judge || value != (IsRoom3TutorialRunning() ? TUTORIAL_QUERY_TIME : JUDGE_RESOURCE_QUERY_TIME))
        return;

    _life.AwaitsResource = true;
    _life.Judge->RequestResource();
    GetCountdown().Pause();
    Report(GameEvents::GotDecision);
}

// The first delivery finds AwaitsResource true, clears it and restarts the countdown; a second
// finds it false and changes nothing.
void AIUnit::JudgeProgressResume()
{
    // The player and an assistant can both deliver.
    if (!std::exchange(_life.AwaitsResource, false))
        return;

    _life.Judge->HideBubble();
    GetCountdown().Play();
}

void AIUnit::FinishJudgement()
{
    OnAdjudication.Raise(*this);
    if (SeatView* seat = std::exchange(_life.Seat, nullptr))
        seat->SetFree(true);
    _life.Verdict = _random->RandomValue(std::array{ConvictedType::Convicted, ConvictedType::Justified});
    _invoke->StartInvoke({this, &AIUnit::WalkWithVerdict}, VERDICT_DELAY);
}

void AIUnit::WalkWithVerdict()
{
    OnJudgement.Raise(*this);
    _life.Judge = nullptr;
    JoinQueue();
}

void AIUnit::LeaveJudgePoint(const AIUnit* unit)
{
    if (!unit)
        return;

    // The verdict comes from the given unit, but it is this one that walks. With no exit his own
    // position is the destination, so he arrives at once and OnLeaving follows.
    const SceneObject* exit = VerdictExit(unit->ConvictedUnitType());
    WalkTo((exit ? *exit : Object()).Position());
    SetState(UnitState::Leaving);
}

SceneObject* AIUnit::VerdictExit(ConvictedType verdict) const
{
    if (verdict == ConvictedType::None)
        return nullptr;

    const LevelView& level = *_levels->CurrentLevel();
    return verdict == ConvictedType::Justified ? level.LeaveJustifiedPoint() : level.LeaveConvictedPoint();
}

} // namespace cellblock
