/*
 * Walks an assistant to a point and times its collecting. MoveTo announces it to the point and
 * sets it going, Tick notices the arrival, and Stop reports it to the point. Reinitialize must run
 * before StartCollect, since it creates the timer.
 */
#include "game/units/customers/AIAssistant.h"

#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/References.h"
#include "game/core/GameProgressFactory.h"
#include "game/stations/items/PointStorageView.h"

namespace cellblock
{

namespace
{

/// The animator's "Speed" for each state.
constexpr std::array ANIMATOR_SPEEDS{0.0f, 0.0f, 0.4f, 0.5f, 1.0f, 0.4f};

} // namespace

void AIAssistant::MoveTo(IAssistantPoint& point, AIAssistantState state)
{
    _currentAssistantPoint = &point;
    IsFreeAssistant = false;
    point.OnAssistantComing(*this);
    _agent->SetDestination(point.GetPosition());
    SetState(state);
}

void AIAssistant::Stop(AIAssistantState state)
{
    SetState(state);
    // Cleared before the call, so the point may send the assistant on with MoveTo from inside
    // OnAssistantCame without losing the new target.
    if (IAssistantPoint* point = std::exchange(_currentAssistantPoint, nullptr))
        point->OnAssistantCame(*this);
}

void AIAssistant::SetState(AIAssistantState state)
{
    // The state is the index into the table, so both must keep the same order: MovingCase is 3 and
    // gives 0.5. None is stored but leaves the animator as it is.
    if (std::exchange(_assistantState, state) != state && state != AIAssistantState::None)
        SetAnimatorFloat(AnimationFloat::MoveSpeed, ANIMATOR_SPEEDS[static_cast<std::size_t>(state)]);
}

void AIAssistant::StartCollect(float time)
{
    _collectProgress->SetTarget(time);
    _collectProgress->Play();
}

void AIAssistant::SetPosition(Vec3 position)
{
    _agent->Warp(position);
}

void AIAssistant::Reinitialize()
{
    IsFreeAssistant = true;
    // Drops listeners from earlier use. The timer below is made only once, so its completion is
    // subscribed to only once.
    OnCollectEnd.Clear();
    if (!_collectProgress)
    {
        _collectProgress = &_progresses->CreateProgress(*this, GameParamType::Timer, 0, false).Pause();
        _collectProgress->CompletedEvent.Add(this, [this] { OnCollectEnd.Raise(*this); });
    }
    Init();
}

void AIAssistant::Tick(float)
{
    if (!_agent->IsWithin(NavMeshAgent::EXACT))
        return;

    // Set before Stop, so that a MoveTo made from OnAssistantCame can mark the assistant busy
    // again and have that last.
    if (_assistantState == AIAssistantState::MovingToSource)
        IsFreeAssistant = true;
    if (_assistantState == AIAssistantState::MovingToSource || _assistantState == AIAssistantState::MovingCase)
        Stop(AIAssistantState::IdleCase);
    else if (_assistantState == AIAssistantState::Move)
        Stop(AIAssistantState::Idle);
}

void AIAssistant::Describe(Fields& fields)
{
    BaseUnitView::Describe(fields);
    fields.Required("_storageView", _storageView);
    _agent = RequireAgent(fields);
}

} // namespace cellblock
