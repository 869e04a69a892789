#include "autoplay/ErrandRunner.h"

#include "autoplay/Sight.h"
#include "autoplay/Thumb.h"
#include "autoplay/Wayfinder.h"
#include "engine/base/Clock.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"
#include "game/units/player/PlayerView.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace cellblock
{

namespace
{

constexpr float MIN_STRIDE = 0.15f;

/// Where a goal has no zone, nearer to it than this share of a stride, another stride would only overshoot.
constexpr float ARRIVAL_SHARE = 0.6f;
constexpr float MIN_PROGRESS = 0.25f;

/// He is in a zone once the middle of his body is well inside its edge, not when he only brushes it.
constexpr float FIRM_FOOTING = 0.5f;

/// Coming nearer by less than this along the way is no progress: so is pacing to and fro.
constexpr float NEARER = 0.1f;

/// Pushing this long against what the goal lies in counts as being there. In frames of one step, a press from rest
/// moves him only three frames on (the joystick takes it, the game sets him going, then he walks), so fewer pushes than
/// that prove nothing.
constexpr float PUSH_TIME = 0.5f;
constexpr int MIN_PUSHES = 3;

/// A stride that takes him less than this share of its length is no stride.
constexpr float MIN_SHARE_WALKED = 0.25f;

/// The ways he considers for a stride that would overshoot.
constexpr int AIM_DIRECTIONS = 48;

/// A second stride that leads further aside of the goal than this, in the cosine of the angle, is not worth foreseeing.
constexpr float MIN_SECOND_STRIDE_COSINE = 0.5f;

/// Besides those, the headings he weighs round each of the two that would end two strides on the goal on open floor.
constexpr int FINE_AIMS = 3;
constexpr float FINE_AIM_DEGREES = 1.5f;

/// How near to where his first stride was to end he must be for the second, planned from there, to hold.
constexpr float PLAN_SLACK = 0.15f;

/// How finely a stride is followed to see whether it takes him over a zone.
constexpr float SNAG_SPACING = 0.1f;

} // namespace

ErrandRunner::ErrandRunner(const PlayerView& player, Wayfinder& wayfinder, Thumb& thumb)
    : _player(player), _body(*player.Object().GetComponent<Collider>()), _wayfinder(wayfinder), _thumb(thumb)
{
}

void ErrandRunner::Start(Errand errand)
{
    _wayOut =
        errand.NeedsEntering && _wayfinder.IsInside(*errand.Zone) ? _wayfinder.WayOut(*errand.Zone) : std::nullopt;
    _errand = std::move(errand);
    _lastProgress = _player.PlayerPosition();
    _stuck = 0;
    _pushes = 0;
    _isPushedHome = false;
    _isWaiting = false;
    _waited = 0;
    _watchedPhase.reset();
}

void ErrandRunner::Drop()
{
    if (_errand && _errand->IsOver())
        _sinceProgress = 0;
    _errand.reset();
}

ErrandRunner::Outcome ErrandRunner::Step(float seconds)
{
    if (!_errand)
        throw std::logic_error("there is no errand to run");
    if (_errand->IsOver() || !_errand->Zone->IsActiveInHierarchy())
    {
        _sinceProgress = 0;
        return Outcome::Over;
    }

    // Looked at afresh each frame: the zone may be a prisoner who walks.
    _outline = _wayfinder.Outline(*_errand->Zone);
    const bool isLeaving = _wayOut && IsInZone(_player.PlayerPosition(), _body.WorldShape().Radius);
    const Vec3 place = _wayfinder.PlaceOf(*_errand->Zone);
    WatchProgress(isLeaving ? *_wayOut : place, isLeaving);
    if (isLeaving && WalkTo(*_wayOut, seconds, true))
        return Outcome::Running;
    _wayOut.reset();

    // Something solid may have stopped him short of where he meant to stop: then he walks on.
    if (_isWaiting && !_outline.empty() && !_isPushedHome && !IsInZoneAt(_player.PlayerPosition()))
    {
        _isWaiting = false;
        _waited = 0;
    }
    if (!_isWaiting && WalkTo(place, seconds, false))
        return Outcome::Running;

    _thumb.Lift();
    _stuck = 0;
    _pushes = 0;

    // He stops only in the coming frame: his patience starts after it.
    if (!std::exchange(_isWaiting, true))
        return Outcome::Running;
    _waited += seconds;
    return _waited > _errand->Patience ? Outcome::GivenUp : Outcome::Running;
}

void ErrandRunner::Pass(float seconds)
{
    if (_errand)
        _sinceProgress += seconds;
}

void ErrandRunner::WatchProgress(Vec3 goal, bool isLeaving)
{
    // A prisoner who walks is a goal that moves: the way is measured afresh, but what counts is the errand.
    const Vec3 at = _player.PlayerPosition();
    if (_watchedPhase != isLeaving)
    {
        _watchedPhase = isLeaving;
        _measuredAt = at;
        _nearest = _wayfinder.WayLength(goal);
    }

    // There, the game sees him; but one who only passes through, to and fro, gets nowhere.
    const bool isThere =
        _outline.empty() ? glm::distance(at, goal) < MIN_PROGRESS : IsInZone(at, _body.WorldShape().Radius);
    if (isThere && !isLeaving && _isWaiting)
    {
        _sinceProgress = 0;
        return;
    }

    if (glm::distance(at, _measuredAt) < MIN_PROGRESS)
        return;

    _measuredAt = at;
    if (const float way = _wayfinder.WayLength(goal); way < _nearest - NEARER)
    {
        _nearest = way;
        _sinceProgress = 0;
    }
}

bool ErrandRunner::WalkTo(Vec3 goal, float seconds, bool isLeaving)
{
    _stuck += seconds;
    if (glm::distance(_player.PlayerPosition(), _lastProgress) > MIN_PROGRESS)
    {
        _lastProgress = _player.PlayerPosition();
        _stuck = 0;
        _pushes = 0;
    }

    // He walks on as he does now until the game next looks at the joystick: at its next step, however long the frame.
    const Vec3 drift = _player.Object().GetComponent<RigidBody>()->Velocity * (seconds / Clock::StepsFor(seconds));
    const float step = _player.MoveSpeed() * seconds;
    _step = step;
    const float stride = std::max(step, MIN_STRIDE);
    Wayfinder::Leg leg = _wayfinder.NextLeg(goal, drift, stride, step);

    // Where he will stand after drifting on: a long frame can carry him into a wall, which stops him.
    leg.From = _wayfinder.Landing(_player.PlayerPosition(), _player.PlayerPosition() + drift);
    const bool isThere =
        _outline.empty() ? glm::distance(leg.From, goal) < stride * ARRIVAL_SHARE : IsInZoneAt(leg.From) != isLeaving;

    _isPushedHome = !isThere && leg.IsLast && _stuck > PUSH_TIME && _pushes >= MIN_PUSHES;
    if (isThere || _isPushedHome)
        return false;

    // Within two strides, he sees where the two of them must fall; round a corner too, or a stride along the way
    // would carry him past the zone, and the next back.
    const bool isClose = glm::distance(OnFloor(leg.From), OnFloor(goal)) < 2 * step;
    const bool isInSight = isClose && _wayfinder.IsInSight(leg.From, goal);
    const bool isNear =
        leg.IsLast || isInSight || (isClose && !_outline.empty() && _wayfinder.WayLength(leg.From, goal) < 2 * step);
    const bool isAiming = isNear && !_outline.empty() && !isLeaving;
    const std::optional<Plan> plan = std::exchange(_plan, std::nullopt);
    const bool isPlanned = !_outline.empty() && !isLeaving && plan &&
                           glm::distance(OnFloor(leg.From), OnFloor(plan->Landing)) < PLAN_SLACK &&
                           IsInZoneAt(_wayfinder.Landing(leg.From, leg.From + FromPlan(plan->Heading) * step));
    const Vec3 towards = isPlanned  ? leg.From + FromPlan(plan->Heading)
                         : isAiming ? Aim(leg.From, goal, step, leg.IsLast || isInSight ? goal : leg.Towards)
                                    : leg.Towards;
    if (IsZero(ToPlan(towards - leg.From)))
        return false;

    _thumb.Steer(glm::normalize(ToPlan(towards - leg.From)));
    ++_pushes;
    return true;
}

bool ErrandRunner::IsInZone(Vec3 spot, float radius) const
{
    return IsOver(_outline, _body.WorldShape().Center + spot - _player.PlayerPosition(), radius);
}

bool ErrandRunner::IsInZoneAt(Vec3 spot) const
{
    // One who can place his feet no finer than a long stride makes do with the edge.
    const float radius = _body.WorldShape().Radius;
    return IsInZone(spot, _step > radius ? radius : radius * FIRM_FOOTING);
}

Vec3 ErrandRunner::Aim(Vec3 from, Vec3 goal, float step, Vec3 otherwise)
{
    const Vec3 toGoal = OnFloor(goal) - OnFloor(from);
    const float distance = glm::length(toGoal);
    if (distance >= 2 * step || distance < 1e-4f || IsInZoneAt(_wayfinder.Landing(from, Ahead(from, goal, step))))
        return goal;

    // From more than a stride off, a stride straight for the goal would leave him less than a stride from it, and then
    // one would overshoot; two strides at a slant end in it, each of them nearer.
    const bool isFar = distance >= step;

    _snagOutlines.clear();
    for (const SceneObject* snag : _snags ? _snags() : std::vector<const SceneObject*>())
    {
        if (snag != _errand->Zone)
            _snagOutlines.push_back(_wayfinder.Outline(*snag));
    }

    // Every stride is as long as the last, and this one would overshoot. Somebody whose steps are too long steps so
    // that a wall cuts his step short, or else aside, to where the next step ends in the zone.
    struct Stride
    {
        Vec3 Towards;
        Vec3 Landing;
    };
    std::vector<Stride> aside;
    std::vector<Stride> walked;
    Vec3 best = otherwise;
    std::optional<Plan> bestPlan;
    float bestMiss = std::numeric_limits<float>::infinity();
    for (const Vec3& heading : AimingHeadings(toGoal, step))
    {
        const Vec3 spot = from + heading * step;
        // A stride that a wall stops dead gets him nowhere, however well placed he already is.
        const Vec3 landing = _wayfinder.Landing(from, spot);
        if (glm::distance(landing, from) < step * MIN_SHARE_WALKED || IsSnagged(from, landing))
            continue;
        if (glm::distance(OnFloor(landing), OnFloor(goal)) < 2 * step && _wayfinder.IsInSight(landing, goal))
            walked.push_back({spot, landing});

        // Best of all is in the zone; then where the next stride, straight for the goal, is foreseen to end in it; then
        // as near as may be to a stride from the goal, but not where the next would have to go round something.
        const float fromGoal = glm::distance(OnFloor(landing), OnFloor(goal));
        float miss = fromGoal - step;
        std::optional<Plan> plan;
        if (!IsInZoneAt(landing))
        {
            const bool isNextHome = fromGoal > 1e-4f && IsHomeFrom(landing, Ahead(landing, goal, step));
            if (isFar && !isNextHome)
                continue;
            if (!isNextHome && !_wayfinder.IsInSight(landing, goal))
                continue;
            miss = std::abs(fromGoal - step) + (isNextHome ? 0 : step);
            if (isNextHome)
                plan = Plan{landing, glm::normalize(ToPlan(goal - landing))};
            else
                aside.push_back({spot, landing});
        }
        if (miss < bestMiss)
        {
            best = spot;
            bestPlan = plan;
            bestMiss = miss;
        }
    }
    if (bestMiss < step)
    {
        _plan = bestPlan;
        return best;
    }

    // Else he looks for a second stride that is not straight for the goal, but that a wall or the zone's far edge ends
    // in it; one that sets out away from the goal gets him nowhere.
    for (const Stride& first : aside)
    {
        const Vec3 toGoal = OnFloor(goal) - OnFloor(first.Landing);
        for (int i = 0; i < AIM_DIRECTIONS; ++i)
        {
            const Vec3 heading = FromYaw(360.0f * static_cast<float>(i) / AIM_DIRECTIONS) * FORWARD;
            if (glm::dot(heading, toGoal) < glm::length(toGoal) * MIN_SECOND_STRIDE_COSINE)
                continue;
            if (IsHomeFrom(first.Landing, first.Landing + heading * step))
            {
                _plan = Plan{first.Landing, ToPlan(heading)};
                return first.Towards;
            }
        }
    }

    // Where walls leave no two strides into it, he looks for a first stride, still within two of the goal and in sight
    // of it, from whose end two of them do: a third stride aside is a third frame without getting nearer.
    for (const Stride& first : walked)
    {
        if (HasTwoStridesIn(first.Landing, goal, step))
            return first.Towards;
    }
    return best;
}

bool ErrandRunner::HasTwoStridesIn(Vec3 from, Vec3 goal, float step) const
{
    const Vec3 toGoal = OnFloor(goal) - OnFloor(from);
    if (glm::length(toGoal) < 1e-4f)
        return false;
    for (const Vec3& heading : AimingHeadings(toGoal, step))
    {
        const Vec3 landing = _wayfinder.Landing(from, from + heading * step);
        if (glm::distance(landing, from) < step * MIN_SHARE_WALKED || IsSnagged(from, landing))
            continue;
        if (IsInZoneAt(landing) ||
            (glm::distance(landing, goal) > 1e-4f && IsHomeFrom(landing, Ahead(landing, goal, step))))
            return true;
    }
    return false;
}

bool ErrandRunner::IsHomeFrom(Vec3 from, Vec3 to) const
{
    const Vec3 landing = _wayfinder.Landing(from, to);
    return IsInZoneAt(landing) && !IsSnagged(from, landing);
}

bool ErrandRunner::IsSnagged(Vec3 from, Vec3 to) const
{
    const Vec3 offset = _body.WorldShape().Center - _player.PlayerPosition();
    const float radius = _body.WorldShape().Radius;
    const int steps = std::max(static_cast<int>(std::ceil(glm::distance(from, to) / SNAG_SPACING)), 1);
    return std::ranges::any_of(_snagOutlines, [&](const std::vector<Shape>& outline) {
        for (int i = 0; i <= steps; ++i)
        {
            if (IsOver(outline, offset + glm::mix(from, to, static_cast<float>(i) / steps), radius))
                return true;
        }
        return false;
    });
}

std::vector<Vec3> ErrandRunner::AimingHeadings(Vec3 toGoal, float step)
{
    std::vector<Vec3> headings;
    for (int i = 0; i < AIM_DIRECTIONS; ++i)
        headings.push_back(FromYaw(360.0f * static_cast<float>(i) / AIM_DIRECTIONS) * FORWARD);

    // On open floor, two strides end on the goal where they leave it at this angle either side, and a stride so far
    // off reaches the goal as far off as a zone's width: those are weighed more finely.
    const float distance = glm::length(ToPlan(toGoal));
    const Vec2 straight = ToPlan(toGoal) / distance;
    const float angle = std::acos(std::min(distance / (2 * step), 1.0f));
    for (const float side : {-1.0f, 1.0f})
    {
        for (int k = -FINE_AIMS; k <= FINE_AIMS; ++k)
        {
            const float turn = side * angle + glm::radians(FINE_AIM_DEGREES * static_cast<float>(k));
            const float c = std::cos(turn);
            const float s = std::sin(turn);
            headings.push_back(FromPlan({straight.x * c - straight.y * s, straight.x * s + straight.y * c}));
        }
    }
    return headings;
}

Vec3 ErrandRunner::Ahead(Vec3 from, Vec3 goal, float step)
{
    const Vec3 way = OnFloor(goal) - OnFloor(from);
    return from + way * (step / glm::length(way));
}

} // namespace cellblock
