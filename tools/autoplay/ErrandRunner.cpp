#include "autoplay/ErrandRunner.h"

#include "autoplay/Thumb.h"
#include "autoplay/Wayfinder.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"
#include "game/units/player/PlayerView.h"

#include <algorithm>
#include <stdexcept>

namespace cellblock
{

namespace
{

constexpr float MIN_STRIDE = 0.15f;

/// Nearer to the goal than this share of a stride, another stride would only overshoot.
constexpr float ARRIVAL_SHARE = 0.6f;
constexpr float MIN_PROGRESS = 0.25f;

/// Pushing this long against what the goal lies in counts as being there.
constexpr float PUSH_TIME = 0.5f;

} // namespace

ErrandRunner::ErrandRunner(const PlayerView& player, Wayfinder& wayfinder, Thumb& thumb)
    : _player(player), _wayfinder(wayfinder), _thumb(thumb)
{
}

void ErrandRunner::Start(Errand errand)
{
    _wayOut =
        errand.NeedsEntering && _wayfinder.IsInside(*errand.Zone) ? _wayfinder.WayOut(*errand.Zone) : std::nullopt;
    _errand = std::move(errand);
    _lastProgress = _player.PlayerPosition();
    _stuck = 0;
    _waited = 0;
}

ErrandRunner::Outcome ErrandRunner::Step(float seconds)
{
    if (!_errand)
        throw std::logic_error("there is no errand to run");
    if (_errand->IsOver() || !_errand->Zone->IsActiveInHierarchy())
        return Outcome::Over;

    if (_wayOut && _wayfinder.IsInside(*_errand->Zone) && WalkTo(*_wayOut, seconds))
        return Outcome::Running;
    _wayOut.reset();
    if (_waited == 0 && WalkTo(_wayfinder.PlaceOf(*_errand->Zone), seconds))
        return Outcome::Running;

    _thumb.Lift();
    _stuck = 0;
    _waited += seconds;
    return _waited > _errand->Patience ? Outcome::GivenUp : Outcome::Running;
}

bool ErrandRunner::WalkTo(Vec3 goal, float seconds)
{
    _stuck += seconds;
    if (glm::distance(_player.PlayerPosition(), _lastProgress) > MIN_PROGRESS)
    {
        _lastProgress = _player.PlayerPosition();
        _stuck = 0;
    }

    // He walks on as he does now for one more frame before the joystick takes effect.
    const Vec3 drift = _player.Object().GetComponent<RigidBody>()->Velocity * seconds;
    const float stride = std::max(_player.MoveSpeed() * seconds, MIN_STRIDE);
    const Wayfinder::Leg leg = _wayfinder.NextLeg(goal, drift, stride);
    if (glm::distance(leg.From, goal) < stride * ARRIVAL_SHARE || (leg.IsLast && _stuck > PUSH_TIME))
        return false;

    _thumb.Steer(glm::normalize(ToPlan(leg.Towards - leg.From)));
    return true;
}

} // namespace cellblock
