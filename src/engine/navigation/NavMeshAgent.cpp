#include "engine/navigation/NavMeshAgent.h"

#include "engine/Engine.h"
#include "engine/navigation/Navigation.h"
#include "engine/scene/References.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <cmath>

namespace cellblock
{

namespace
{

/// This near to its destination an agent gives way to nobody.
constexpr float HOME_STRETCH = 0.3f;

/// The tangent of the widest angle by which it leaves its way.
constexpr float MAX_SWERVE = 1.2f;

/// A swerving step must get it at least this share of its length further.
constexpr float MIN_PROGRESS = 0.3f;
constexpr float INSISTENCE_TIME = 0.4f;

/// Units a second at which agents that wait around the same goal make room for each other.
constexpr float SHUFFLE_SPEED = 0.5f;

/// What is left of a way when rounding has had its share.
constexpr float NEGLIGIBLE = 1e-3f;

Quat TurnTowards(Quat from, Vec3 direction, float maxDegrees)
{
    const Quat to = LookRotation(direction);
    const float degrees = glm::degrees(2 * std::acos(std::min(std::abs(glm::dot(from, to)), 1.0f)));
    return degrees <= maxDegrees ? to : Slerp(from, to, maxDegrees / degrees);
}

} // namespace

void NavMeshAgent::SetDestination(Vec3 destination)
{
    FollowObject();
    _hasDestination = true;
    if (OnFloor(destination) != _route.Goal())
        _route.Plan(GetEngine().GetNavigation().Mesh(), _route.Position(), destination);
}

Vec3 NavMeshAgent::Destination()
{
    FollowObject();
    return _route.Goal();
}

void NavMeshAgent::Warp(Vec3 position)
{
    Restart(position);
    MoveObject();
}

Vec3 NavMeshAgent::Position()
{
    FollowObject();
    return _route.Position();
}

float NavMeshAgent::RemainingDistance()
{
    FollowObject();
    return _route.RemainingLength();
}

bool NavMeshAgent::IsWithin(float distance)
{
    return glm::distance(Position(), _route.Goal()) < distance && _route.RemainingLength() < distance;
}

Vec3 NavMeshAgent::SteeringTarget()
{
    FollowObject();
    return _route.NextCorner();
}

bool NavMeshAgent::IsUnderWay()
{
    FollowObject();
    return IsActiveAndEnabled() && DistanceToWalk(1) > 0;
}

void NavMeshAgent::Describe(Fields& fields)
{
    fields.Optional("speed", Speed);
    fields.Optional("angularSpeed", AngularSpeed);
    fields.Optional("radius", Radius);
    fields.Optional("stoppingDistance", StoppingDistance);
    fields.Optional("avoidsOthers", AvoidsOthers);
}

void NavMeshAgent::OnEnable()
{
    GetEngine().GetNavigation().Add(*this);
    Warp(Object().Position());
}

void NavMeshAgent::OnDisable()
{
    GetEngine().GetNavigation().Remove(*this);
    _hasDestination = false;
    _velocity = {};
    Restart(Object().Position());
}

void NavMeshAgent::FollowObject()
{
    const Vec3 position = Object().Position();
    if (position == _objectPosition)
        return;

    Restart(position);
    if (IsActiveAndEnabled())
        MoveObject();
}

void NavMeshAgent::WatchLeader(float seconds)
{
    const Vec3 now = Leader ? OnFloor(Leader->Position()) : Vec3();
    _leaderVelocity = Leader == _lastLeader && seconds > 0 ? (now - _leaderPosition) / seconds : Vec3();
    _leaderPosition = now;
    _lastLeader = Leader;
}

void NavMeshAgent::Restart(Vec3 position)
{
    _objectPosition = position;
    _route.Plan(GetEngine().GetNavigation().Mesh(), position, _hasDestination ? _route.Goal() : position);
}

float NavMeshAgent::DistanceToWalk(float limit)
{
    if (IsStopped || _route.Position() == _route.Goal())
        return 0;

    // No path is shorter than the straight line, so it seldom needs measuring.
    const float beeline = glm::distance(_route.Position(), _route.Goal());
    if (StoppingDistance <= EXACT || beeline >= StoppingDistance + limit)
        return limit;

    const float left = _route.RemainingLength() - StoppingDistance;
    return left > NEGLIGIBLE ? std::min(left, limit) : 0;
}

bool NavMeshAgent::IsCourteous() const
{
    const bool isNearGoal = SqrLength(_route.Goal() - _route.Position()) < HOME_STRETCH * HOME_STRETCH;
    return AvoidsOthers && !IsStopped && _insistence <= 0 &&
           (isNearGoal ? _hasDestination && StoppingDistance > EXACT : _route.IsOnMesh());
}

void NavMeshAgent::Advance(float seconds, const Courtesy& courtesy)
{
    const Vec3 start = _route.Position();
    _insistence = std::max(_insistence - seconds, 0.0f);
    _velocity = {};

    if (const float distance = DistanceToWalk(Speed * courtesy.SpeedFactor * seconds); distance > 0)
    {
        Walk(seconds, distance, courtesy.Swerve);
    }
    else if (!IsZero(courtesy.Push))
    {
        const float speed = courtesy.MayStrayFromGoal ? Speed : SHUFFLE_SPEED;
        Shuffle(courtesy.Push * (speed * seconds), courtesy.MayStrayFromGoal);
    }

    if (_route.Position() != start)
        MoveObject();
}

void NavMeshAgent::Walk(float seconds, float distance, float swerve)
{
    const Vec3 start = _route.Position();
    const Vec3 toCorner = _route.NextCorner() - start;
    if (swerve == 0 || !_route.IsOnMesh() || SqrLength(toCorner) <= distance * distance)
    {
        _route.Advance(distance);
    }
    else
    {
        const Vec3 ahead = glm::normalize(toCorner);
        _route.Stray(glm::normalize(ahead + glm::cross(UP, ahead) * (swerve * MAX_SWERVE)) * distance);
        if (glm::dot(_route.Position() - start, ahead) < distance * MIN_PROGRESS)
            _insistence = INSISTENCE_TIME;
    }

    _velocity = (_route.Position() - start) / seconds;
    if (!IsZero(_velocity))
        Object().SetRotation(TurnTowards(Object().Rotation(), _velocity, AngularSpeed * seconds));
}

void NavMeshAgent::Shuffle(Vec3 push, bool mayStrayFromGoal)
{
    // Round the goal and a little inward, so that it has still arrived. Where a corner spoils that, it stays.
    const Vec3 start = _route.Position();
    const Vec3 to =
        mayStrayFromGoal ? start + push : MoveTowards(_route.Goal(), start + push, StoppingDistance - NEGLIGIBLE);
    _route.Stray(to - start);
    if (DistanceToWalk(1) > 0)
        _route.Plan(GetEngine().GetNavigation().Mesh(), start, _route.Goal());
}

void NavMeshAgent::MoveObject()
{
    Object().SetPosition(_route.Position());

    // Read back, because the way through a parent's transform rounds it.
    _objectPosition = Object().Position();
}

} // namespace cellblock
