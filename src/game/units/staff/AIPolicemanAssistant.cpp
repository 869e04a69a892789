/*
 * Runs an assistant who leads convicts to free judges and fetches the items that judges ask for.
 * TryFindJudge plans the next step; a timer calls it through CheckJudge while he is off duty, and
 * several steps call it when they end. A plan sets a destination and a duty, and Tick runs the
 * matching step on arrival. The current convict, the escort flag and the current judge hold the
 * work in hand, and the Forget methods clear them together with their subscriptions.
 */
#include "game/units/staff/AIPolicemanAssistant.h"

#include "engine/base/Log.h"
#include "engine/scene/SceneObject.h"
#include "game/core/GameProgressFactory.h"
#include "game/stations/base/PointsFactory.h"
#include "game/stations/court/JudgePoint.h"
#include "game/stations/items/PointStorageView.h"
#include "game/units/UnitFactory.h"
#include "game/units/prisoners/AIUnit.h"

#include <algorithm>

namespace cellblock
{

namespace
{

using Duty = AIPolicemanAssistantState;

constexpr float PLANNING_INTERVAL = 0.5f;

// New plans may start from these duties, and in them he counts as free. Walking to the spawn point
// is one, so he can be turned round on the way.
bool IsOffDuty(Duty duty)
{
    return duty == Duty::Idle || duty == Duty::GoToSpawn || duty == Duty::WaitFreeJudge;
}

} // namespace

void AIPolicemanAssistant::GoToCriminal(AIUnit& unit)
{
    if (_isEscorting)
        return;

    // Drops the subscription to the earlier convict. TryFindJudge may send him to the same one
    // again, and the handler would otherwise be added twice.
    ForgetCriminal();
    _currentCriminal = &unit;
    unit.SetState(UnitState::WaitingCop);
    unit.SetCurrentAssistant(this);
    unit.SetIsHasPoliceMan(true);
    unit.OnPlayerTakeCriminal.Add(this, &AIPolicemanAssistant::OnPlayerTakeCriminal);
    SetDestination(unit.Object().Position());
    SetPolicemanState(Duty::GoToCriminal);
}

void AIPolicemanAssistant::WaitForEmptyJudge()
{
    SetDestination(_spawnPosition);
    SetPolicemanState(Duty::WaitFreeJudge);
}

void AIPolicemanAssistant::Reinitialize(const UnitConfig& config)
{
    _checkJudge = &_progresses->CreateProgress(*this, GameParamType::Timer, PLANNING_INTERVAL);
    _checkJudge->CompletedEvent.AddOnce(this, &AIPolicemanAssistant::CheckJudge);
    Configure(config);
    SetPolicemanState(Duty::Idle);
}

void AIPolicemanAssistant::Tick(float deltaTime)
{
    // A duty matches one branch, so Approach runs at most once a tick. Reaching the spawn point
    // changes only the unit's state; the duty stays, and with it his being free.
    const Duty duty = _policemanAssistantState;
    if (duty == Duty::GoToJudge && Approach(deltaTime))
        TryPutCriminal();
    else if (duty == Duty::GoToCriminal && Approach(deltaTime))
        TryTakeCriminal();
    else if ((duty == Duty::GoToSpawn || duty == Duty::WaitFreeJudge) && Approach(deltaTime))
        SetState(UnitState::Idle);
    else if (duty == Duty::GoToGenerator && Approach(deltaTime, WIDE_ARRIVAL_DISTANCE))
        OnCameToGenerator();
    else if (duty == Duty::GoToJudgeResource && Approach(deltaTime))
        OnCameToJudgeRes();
}

void AIPolicemanAssistant::OnDestruct()
{
    if (_checkJudge)
        _checkJudge->CompletedEvent.RemoveAll(this);
}

void AIPolicemanAssistant::SetPolicemanState(Duty state)
{
    // A repeated duty must not touch the unit's state: an assistant who stands idle at his spawn
    // point and is sent there again would otherwise be set to Moving.
    if (std::exchange(_policemanAssistantState, state) == state)
        return;

    _isFree = IsOffDuty(state);
    SetState(state == Duty::Idle ? UnitState::Idle : UnitState::Moving);
}

void AIPolicemanAssistant::CheckJudge()
{
    if (IsOffDuty(_policemanAssistantState))
        TryFindJudge();
}

void AIPolicemanAssistant::TryFindJudge()
{
    // The order of the branches is the priority: deliver the convict he leads, fetch a new one,
    // serve a judge who asks, return to a convict he had chosen, and last go home. A new convict
    // is sought only if a judge is free and he has none yet.
    JudgePoint* freeJudge = FindFreeJudge();
    AIUnit* unclaimed = freeJudge && !_currentCriminal ? FindUnclaimedConvict() : nullptr;
    if (freeJudge && _isEscorting)
        GoToJudge(*freeJudge);
    else if (unclaimed)
        GoToCriminal(*unclaimed);
    else if (JudgePoint* asking = FindAskingJudge())
        GoToItemGenerator(*asking);
    else if (_currentCriminal && !_isEscorting)
        GoToCriminal(*_currentCriminal);
    else
        GoToSpawn();
}

JudgePoint* AIPolicemanAssistant::FindFreeJudge() const
{
    return _pointsFactory->FindPoint<JudgePoint>(PointType::JudgePoint, [](const JudgePoint& judge) {
        return judge.IsBought() && judge.Object().IsActiveInHierarchy() && judge.PrisonerCount() <= 0;
    });
}

JudgePoint* AIPolicemanAssistant::FindAskingJudge() const
{
    return _pointsFactory->FindPoint<JudgePoint>(PointType::JudgePoint,
                                                 [](const JudgePoint& judge) { return judge.IsCanCame; });
}

AIUnit* AIPolicemanAssistant::FindUnclaimedConvict() const
{
    const UnitFactory::Units& units = _unitFactory->GetAllUnit();
    // GoToCriminal marks its convict as having a policeman, so two assistants do not set out for
    // the same one.
    const auto convict = std::ranges::find_if(units, [](const AIUnit* unit) {
        return unit->Skin == UnitSkinType::Convicted && unit->State() == UnitState::Waiting && !unit->IsHasPoliceMan();
    });
    return convict == units.end() ? nullptr : *convict;
}

void AIPolicemanAssistant::TryTakeCriminal()
{
    if (!_currentCriminal)
    {
        GoToSpawn();
        return;
    }
    // Until the convict is ready the duty stays GoToCriminal, so Tick can lead here again.
    if (!_currentCriminal->CanStartTake() || _isEscorting)
        return;

    // This duty is not an off-duty one, so the timer cannot plan in the middle of the step. The
    // escort flag must be set before TryFindJudge, which otherwise would not head for a judge with
    // him.
    SetPolicemanState(Duty::TakeCriminal);
    _isEscorting = true;
    _currentCriminal->SetOwner(*this, false);
    _currentCriminal->StartTake(Object());
    _currentCriminal->ChangeSpeed(*this);
    TryFindJudge();
}

void AIPolicemanAssistant::GoToJudge(JudgePoint& judge)
{
    _currentJudge = &judge;
    SetDestination(judge.Object().Position());
    SetPolicemanState(Duty::GoToJudge);
}

void AIPolicemanAssistant::TryPutCriminal()
{
    // Somebody may have filled the place while he walked. He keeps the convict and turns back, and
    // as that counts as off duty, the timer can find him another judge.
    if (_currentJudge->PrisonerCount() > 0)
    {
        GoToSpawn();
        return;
    }

    // If the judge refuses, the convict stays with him and the planning below decides anew.
    if (_currentJudge->TryPutCriminalFromPolice(*this))
    {
        ForgetCriminal();
        ForgetJudge();
    }
    TryFindJudge();
}

void AIPolicemanAssistant::ForgetCriminal()
{
    if (_currentCriminal)
        _currentCriminal->OnPlayerTakeCriminal.RemoveAll(this);
    _currentCriminal = nullptr;
    _isEscorting = false;
}

void AIPolicemanAssistant::OnPlayerTakeCriminal()
{
    ForgetCriminal();
    // Only a walk to the convict is broken off; an errand for a judge goes on.
    if (_policemanAssistantState == Duty::GoToCriminal)
        GoToSpawn();
}

void AIPolicemanAssistant::GoToItemGenerator(JudgePoint& judge)
{
    _currentJudge = &judge;
    // Lowered at once, so that FindAskingJudge passes this judge over for other assistants.
    // GiveUpErrand can raise it again.
    judge.IsCanCame = false;
    if (WalkToGenerator(judge.ItemStorage().ParamType()))
    {
        SetPolicemanState(Duty::GoToGenerator);
        return;
    }

    // He plans only when off duty, so he must not stay in the middle of a step.
    GetLog().Info("Can`t find generator");
    ForgetJudge();
    GoToSpawn();
}

void AIPolicemanAssistant::OnCameToGenerator()
{
    if (!TakeItem())
    {
        GiveUpErrand();
        return;
    }

    SetDestination(_currentJudge->PutResourcePoint().Position());
    SetPolicemanState(Duty::GoToJudgeResource);
    // If the judge gets an item while he is still on his way, the errand ends early.
    _currentJudge->OnGotItem.Add(this, &AIPolicemanAssistant::GiveUpErrand);
}

void AIPolicemanAssistant::OnCameToJudgeRes()
{
    // The judge may have asked for something else since the assistant set off.
    const bool isWanted = _currentJudge->ItemStorage().ParamType() == FetchedType();
    if (!isWanted || !_currentJudge->PlaceItem(*this, FetchedType()))
    {
        GiveUpErrand();
        return;
    }

    ForgetJudge();
    SetLayerWeight(CARRY_LAYER, 0);
    TryFindJudge();
}

void AIPolicemanAssistant::ForgetJudge()
{
    if (JudgePoint* judge = std::exchange(_currentJudge, nullptr))
        judge->OnGotItem.RemoveAll(this);
}

void AIPolicemanAssistant::GiveUpErrand()
{
    // This has to come before ForgetJudge, which clears the pointer. The request is opened again
    // only if CanSpendResource agrees.
    if (_currentJudge && _currentJudge->CanSpendResource())
        _currentJudge->IsCanCame = true;
    ForgetJudge();
    DropItems();
    GoToSpawn();
}

void AIPolicemanAssistant::GoToSpawn()
{
    SetDestination(_spawnPosition);
    SetPolicemanState(Duty::GoToSpawn);
}

} // namespace cellblock
