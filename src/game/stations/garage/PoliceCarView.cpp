/*
 * Drives a vehicle along stored waypoints and back by tweens, and raises OnDestinationReached at
 * the end of either way. Init and SetPath must come before the first Run, and a changed duration
 * counts from the next drive on.
 */
#include "game/stations/garage/PoliceCarView.h"

#include "engine/scene/References.h"
#include "engine/tween/Tweener.h"
#include "game/stations/base/Path.h"

namespace cellblock
{

void PoliceCarView::Describe(Fields& fields)
{
    fields.Optional("_particle", _particle);
    fields.Optional("_moveDuration", _moveDuration);
}

void PoliceCarView::Init()
{
    _startRotation = Object().Rotation();
    SetActive(_particle, false);
}

void PoliceCarView::Reset()
{
    // Only the heading is restored; the position stays where the last drive ended.
    Object().SetRotation(_startRotation);
    SetActive(_particle, false);
}

void PoliceCarView::SetPath(const Path& path)
{
    _path = path.GetPath();
}

void PoliceCarView::Run()
{
    SetActive(_particle, true);
    Drive(_path);
}

void PoliceCarView::Return()
{
    // The way back ends at the first waypoint, not at the place where Run began.
    Drive({_path.rbegin(), _path.rend()});
}

// It keeps one speed over the whole way, and at each waypoint turns to face the next.
void PoliceCarView::Drive(const std::vector<Vec3>& waypoints)
{
    float length = 0;
    Vec3 from = Object().Position();
    for (const Vec3& to : waypoints)
        length += glm::distance(std::exchange(from, to), to);

    // A new drive replaces one under way, so the car can be called back before it arrives.
    _drive.Kill();
    _drive = Tweens().Sequence(*this);
    from = Object().Position();
    for (const Vec3& to : waypoints)
    {
        // The car usually stands on the first waypoint when it returns. Skipping that empty leg
        // avoids a look direction of zero length and a division by zero.
        const float leg = glm::distance(std::exchange(from, to), to);
        if (leg <= 0)
            continue;
        const auto face = [this, to] { Object().SetRotation(LookRotation(to - Object().Position())); };
        // Each leg gets its share of the time: legs of 3 and 1 units in 10 seconds take 7.5 and
        // 2.5.
        _drive.Append(
            Tweens().Move(Object(), to, _moveDuration * leg / length).SetEase(Ease::Linear).OnStart({this, face}));
    }
    _drive.OnComplete({this, [this] { OnDestinationReached.Raise(); }});
}

} // namespace cellblock
