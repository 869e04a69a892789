/*
 * Moves the unit and decides what the end of a walk means. WalkTo switches the agent on and sets
 * the destination, while the state, set separately, gives the tolerance and the arrival handler.
 * Tick asks HasArrived, and Arrive then switches the agent off and acts by state: sitting down,
 * starting the countdown, queueing or leaving. Following has no such end; its destination is
 * renewed as he nears it.
 */
#include "game/units/prisoners/AIUnit.h"

#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/SceneObject.h"
#include "game/core/balance/BalanceConfig.h"
#include "game/stations/base/IAIUnitPoint.h"
#include "game/stations/cells/SeatView.h"
#include "game/ui_framework/Bubble.h"
#include "game/units/staff/AIPolicemanAssistant.h"

namespace cellblock
{

namespace
{

constexpr float ARRIVAL_DISTANCE = 0.01f;

/// For the state Moving, in which the last step onto the seat is a leap.
constexpr float WIDE_ARRIVAL_DISTANCE = 0.2f;

/// A follower stops this far from his taker, and looks for him again once he is nearly there.
constexpr float FOLLOWING_DISTANCE = 0.2f;
constexpr float RETARGET_DISTANCE = 0.31f;

constexpr float ROTATION_SPEED = 5;
constexpr float SPEED_BEHIND_ASSISTANT = 0.75f;
constexpr float STANDING_SPEED = 0.01f;

/// The animator's "Speed" for a follower who is on the move.
constexpr float HURRYING = 0.4f;

constexpr Vec3 BUBBLE_OFFSET{-0.102f, 0.32f, -0.356f};

// In states not listed here, such as Following or Waiting, he does not arrive, however near the
// destination is.
bool EndsOnArrival(UnitState state)
{
    using enum UnitState;
    return state == Moving || state == MovingToCell || state == Leaving || state == VisitorSeat || state == Register ||
           state == MovingToAggressive || state == MoveToSeat;
}

} // namespace

void AIUnit::Tick(float deltaTime)
{
    if (_bubble && _bubble->Object().IsActiveSelf())
        _bubble->UpdatePosition(Object().Position(), BUBBLE_OFFSET);

    if (HasArrived())
        Arrive();
    // Checked after Arrive, which may just have switched the agent off; what follows is for a unit
    // still walking.
    if (!_navMeshAgent->IsEnabled())
        return;

    // The 0.31 lies above the stopping distance of 0.2, so he gets a new destination before he
    // comes to a halt at the old one.
    if (State() == UnitState::Following && _navMeshAgent->IsWithin(RETARGET_DISTANCE))
        _navMeshAgent->SetDestination(_life.Taker->Position());
    // When the steering target is practically his own position, there is no direction to turn to.
    if (glm::distance(_navMeshAgent->SteeringTarget(), _navMeshAgent->Position()) > ARRIVAL_DISTANCE)
        AgentExtraRotation(*_navMeshAgent, ROTATION_SPEED, deltaTime);
}

// Any state but Following undoes the follower's settings, so a stopping distance or leader set
// elsewhere lasts just until the next call. _life.Taker must be set before Following, as it
// becomes the leader.
void AIUnit::SetState(UnitState state, float value)
{
    BaseUnitView::SetState(state, value);
    const bool isFollowing = state == UnitState::Following;
    _navMeshAgent->StoppingDistance = isFollowing ? FOLLOWING_DISTANCE : NavMeshAgent::EXACT;
    _navMeshAgent->Leader = isFollowing ? _life.Taker : nullptr;
    ShowThrough(isFollowing ? SeenThrough::Things : SeenThrough::Nothing);
}

void AIUnit::GoTo(Vec3 from, Vec3 point, Quat rotation, bool isGoToSeat)
{
    // The warp comes first, so that the walk starts from the given place and not from where the
    // unit stood before.
    _navMeshAgent->Warp(from);
    WalkTo(point);
    Object().SetRotation(rotation);
    _navMeshAgent->AvoidsOthers = true;
    if (Skin != UnitSkinType::Visitor && Skin != UnitSkinType::PoliceMan)
        SetLayerWeight(CARRY_LAYER, 1);
    // The choice also sets the tolerance: Moving ends within 0.2 of the destination, MoveToSeat
    // within 0.01.
    SetState(isGoToSeat && IsPrisoner() ? UnitState::MoveToSeat : UnitState::Moving);
}

void AIUnit::SetPosition(Vec3 position)
{
    _navMeshAgent->Warp(position);
}

void AIUnit::NormalizeSpeed()
{
    _navMeshAgent->Speed = BaseSpeed();
}

void AIUnit::ChangeSpeed(const IPrisonerOwner& owner)
{
    const bool isAssistant = dynamic_cast<const AIPolicemanAssistant*>(&owner) != nullptr;
    // Behind an assistant the speed is fixed, whatever the assistant's own. Otherwise it scales
    // with the owner: a speed of 4 and a factor of 0.5 give 2.
    _navMeshAgent->Speed = isAssistant ? SPEED_BEHIND_ASSISTANT : owner.MoveSpeed() * _balance->PrisonerSpeedK;
}

void AIUnit::ChangeSpeedForTutorial(float value)
{
    // Added to the base speed, not the current one, so repeated calls do not pile up.
    _navMeshAgent->Speed = BaseSpeed() + value;
}

void AIUnit::SetDefaultObstacleRadius()
{
    SetNewObstacleRadius(_defaultObstacleRadius);
}

void AIUnit::SetNewObstacleRadius(float radius)
{
    _navMeshAgent->Radius = radius;
}

void AIUnit::OffAvoid()
{
    if (State() == UnitState::Leaving)
        _navMeshAgent->AvoidsOthers = false;
}

void AIUnit::WalkTo(Vec3 destination)
{
    _navMeshAgent->SetEnabled(true);
    _navMeshAgent->SetDestination(destination);
}

bool AIUnit::HasArrived() const
{
    if (!_navMeshAgent->IsEnabled() || !EndsOnArrival(State()))
        return false;

    const float within = State() == UnitState::Moving ? WIDE_ARRIVAL_DISTANCE : ARRIVAL_DISTANCE;
    // Both sides are squared. At a distance of 0.15 this compares 0.0225 with 0.04, and a unit in
    // Moving has arrived; in the other states the limit is 0.0001 and he walks on.
    return SqrLength(_navMeshAgent->Destination() - _navMeshAgent->Position()) < within * within;
}

void AIUnit::Arrive()
{
    // ArriveInQueue uses the point unchecked. Returning before the agent goes off lets the next
    // Tick try again.
    if (State() == UnitState::Register && !_life.Point)
        return;

    // HasArrived is false while the agent is off, so one walk is handled once. It goes off before
    // the handlers, so that a walk started by one of them is not cancelled.
    _navMeshAgent->SetEnabled(false);
    switch (State())
    {
    case UnitState::Moving:
    case UnitState::MoveToSeat:
        ArriveAtPlace();
        break;
    case UnitState::MovingToCell:
        ArriveForCountdown();
        break;
    case UnitState::Leaving:
        OnLeaving.Raise(*this);
        break;
    case UnitState::Register:
        ArriveInQueue();
        break;
    case UnitState::MovingToAggressive:
        SetState(UnitState::Aggressive);
        break;
    default:
        break;
    }
}

void AIUnit::ArriveAtPlace()
{
    Object().SetRotation(_life.StayRotation);
    SetActive(_plate, true);
    // Idle lasts only for a VIP without a seat; with one, the states set below replace it.
    if (IsVipLook())
        SetState(UnitState::Idle);
    if (!_life.Seat)
        return;

    Object().SetPosition(_life.Seat->Pos().Position());
    if (Skin == UnitSkinType::Visitor)
    {
        SetState(UnitState::VisitorSeat);
        return;
    }

    if (Skin == UnitSkinType::PrisonerTutorial)
        Report(GameEvents::PrisonerArrived);
    if (Skin == UnitSkinType::Convicted)
        OnCollider();
    SetState(UnitState::Waiting);
    OnChangeOwner.Raise(*this, _life.Owner);
}

void AIUnit::ArriveForCountdown()
{
    const bool isConvict = Skin == UnitSkinType::Convicted;
    SetState(isConvict ? UnitState::Idle : UnitState::Waiting);
    if (_life.Seat)
        Object().SetLocalRotation(_life.Seat->Pos().LocalRotation());
    if (isConvict)
        Report(GameEvents::CameToJudge);
    // This throws without a countdown, which is why MoveToJudge turns such units away before it
    // sets MovingToCell.
    PlayProgress();
}

void AIUnit::ArriveInQueue()
{
    _life.Point->OnUnitCame(*this);
    SetState(UnitState::Idle);
    SetLayerWeight(CARRY_LAYER, 0);
}

// The animator gets one of two values, not the real speed: any velocity above 0.01 gives 0.4,
// anything else 0. In other states the value is left as it was.
void AIUnit::CheckMovement()
{
    if (State() == UnitState::Following)
        SetAnimatorFloat(AnimationFloat::MoveSpeed,
                         glm::length(_navMeshAgent->Velocity()) > STANDING_SPEED ? HURRYING : 0);
}

} // namespace cellblock
