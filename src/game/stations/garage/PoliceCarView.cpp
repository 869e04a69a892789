#include "game/stations/garage/PoliceCarView.h"

#include "engine/scene/References.h"
#include "engine/tween/Tweener.h"
#include "game/stations/base/Path.h"

namespace cellblock
{

namespace
{

/// The car faces the point this fraction of the path ahead, which rounds its corners.
constexpr float LOOK_AHEAD = 0.05f;

} // namespace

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
    Drive({_path.rbegin(), _path.rend()});
}

void PoliceCarView::Drive(const std::vector<Vec3>& waypoints)
{
    _drive.Kill();
    _drive = Tweens().FollowPath(Object(), waypoints, _moveDuration, LOOK_AHEAD).SetEase(Ease::Linear);
    _drive.OnComplete({this, [this] { OnDestinationReached.Raise(); }});
}

} // namespace cellblock
