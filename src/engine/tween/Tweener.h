#pragma once

#include "engine/base/Math.h"
#include "engine/tween/Tween.h"

#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace cellblock
{

class Log;
class SceneObject;

enum class Axis
{
    X,
    Y,
    Z,
};

/// Makes and runs the tweens of one game. A tween reads its start value when it starts, after its delay; it goes on
/// while its target is inactive, and ends silently when the target is gone.
class Tweener
{
public:
    explicit Tweener(Log& log);
    ~Tweener();

    /// An empty timeline, which ends with `owner`.
    Tween Sequence(const Tracked& owner);

    /// Tweens any value through `get()` and `set(value)`.
    Tween Vector(const Tracked& target, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 to,
                 float duration);

    template <std::invocable Get, class Set>
    Tween Float(const Tracked& target, Get get, Set set, float to, float duration)
    {
        return Vector(target, [get] { return Vec3(get()); }, [set](Vec3 value) { set(value.x); }, Vec3(to), duration);
    }

    /// Runs from a given value.
    template <class Set>
    Tween Float(const Tracked& target, float from, Set set, float to, float duration)
    {
        return Float(target, [from] { return from; }, set, to, duration);
    }

    Tween Move(SceneObject& object, Vec3 to, float duration);
    Tween LocalMove(SceneObject& object, Vec3 to, float duration);
    Tween LocalMove(SceneObject& object, Axis axis, float to, float duration);
    Tween Scale(SceneObject& object, Vec3 to, float duration);
    Tween Scale(SceneObject& object, Axis axis, float to, float duration);

    /// Turns to Euler angles, each the short way round. A relative turn goes the whole way it is given.
    Tween Rotate(SceneObject& object, Vec3 degrees, float duration);
    Tween LocalRotate(SceneObject& object, Vec3 degrees, float duration);

    /// Moves in one arc that rises `height` above the straight line. Linear unless set.
    Tween Jump(SceneObject& object, Vec3 to, float height, float duration);
    Tween LocalJump(SceneObject& object, Vec3 to, float height, float duration);

    /// Swings the scale out by `punch` and back, ever less, `vibrato` swings a second.
    Tween PunchScale(SceneObject& object, Vec3 punch, float duration, int vibrato = 10);

    /// Moves through world positions at an even speed, from where the object stands. With `lookAhead`, a fraction of
    /// the path, it faces the point that much further on.
    Tween FollowPath(SceneObject& object, std::span<const Vec3> waypoints, float duration, float lookAhead = 0);

    /// Kills every tween of a target.
    void Kill(const Tracked& target);

    void Advance(TweenClock clock, float seconds);

private:
    TweenState& NewState(const Tracked& target);
    void Recycle();

    Log& _log;
    std::vector<std::unique_ptr<TweenState>> _live;
    std::vector<std::unique_ptr<TweenState>> _free;
    int _depth = 0;
};

} // namespace cellblock
