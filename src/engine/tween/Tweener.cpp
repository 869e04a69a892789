/*
 * Builds tweens as pooled TweenState records and drives them. Vector fills in a record from
 * NewState, and the moves, scales and turns go through it, some adding a Shape that replaces the
 * straight mix of From and To. Advance seeks the records of one clock, while ending a tween merely
 * marks its record. The outermost Advance then recycles the marked ones, so records stay in place
 * while callbacks run.
 */
#include "engine/tween/Tweener.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenState.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace cellblock
{

namespace
{

Vec3 ShortTurn(const TweenState& tween, float progress)
{
    const Vec3 turn = tween.To - tween.From;
    // Wraps the turn into -180 up to but not including 180: from 350 to 10 is -340, which wraps to
    // 20, so it ends at 370, the same heading. An exact half turn goes backwards.
    return tween.From + (tween.IsRelative ? turn : glm::mod(turn + 180.0f, 360.0f) - 180.0f) * progress;
}

Vec3 Arc(const TweenState& tween, float progress)
{
    // The factor 4p(1 - p) is 0 at both ends and 1 halfway, so Amount is the full height: with 2
    // it adds 1.5 at a quarter of the way.
    return glm::mix(tween.From, tween.To, progress) + UP * (4 * tween.Amount * progress * (1 - progress));
}

// Here To is the size of the swing, not a place to end at. Count is the number of half waves: with
// 4, the first peak at 0.125 reaches 0.875 of To, and the next, at 0.375, -0.625 of it. The last
// factor brings it back to From.
Vec3 DyingSwing(const TweenState& tween, float progress)
{
    const float swing = std::sin(progress * static_cast<float>(tween.Count) * std::numbers::pi_v<float>);
    return tween.From + tween.To * (swing * (1 - progress));
}

Vec3 AlongPath(const TweenState& tween, float progress)
{
    float length = 0;
    Vec3 point = tween.From;
    // The exchange yields the previous point while moving on to the next, so this adds up the
    // legs, the first from From.
    for (const Vec3& next : tween.Waypoints)
        length += glm::distance(std::exchange(point, next), next);

    // Rounding could leave the end just short of the last point, and looking ahead can ask for
    // more than 1. An infinite rest uses up all legs and lands on the last waypoint exactly.
    float left = progress >= 1 ? INFINITY : length * progress;
    point = tween.From;
    for (const Vec3& next : tween.Waypoints)
    {
        const float leg = glm::distance(point, next);
        // With legs of 3 and 1, progress 0.875 leaves 3.5: the first leg takes 3 and the point
        // lies 0.5 into the second. An easing that dips below 0 stays at the start.
        if (left < leg)
            return MoveTowards(point, next, std::max(left, 0.0f));
        left -= leg;
        point = next;
    }
    return point;
}

Vec3 WithAxis(Vec3 vector, Axis axis, float value)
{
    vector[static_cast<int>(axis)] = value;
    return vector;
}

} // namespace

Tweener::Tweener(Log& log) : _log(log) {}

// Defined here because destroying the unique_ptrs needs the complete TweenState, which the header
// only declares.
Tweener::~Tweener() = default;

Tween Tweener::Sequence(const Tracked& owner)
{
    return Tween(NewState(owner)).SetEase(Ease::Linear);
}

Tween Tweener::Vector(const Tracked& target, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 to,
                      float duration)
{
    TweenState& state = NewState(target);
    state.Get = std::move(get);
    state.Set = std::move(set);
    state.To = to;
    state.Duration = duration;
    return Tween(state);
}

Tween Tweener::Move(SceneObject& object, Vec3 to, float duration)
{
    return Vector(
        object, [&object] { return object.Position(); }, [&object](Vec3 value) { object.SetPosition(value); }, to,
        duration);
}

Tween Tweener::LocalMove(SceneObject& object, Vec3 to, float duration)
{
    return Vector(
        object, [&object] { return object.LocalPosition(); }, [&object](Vec3 value) { object.SetLocalPosition(value); },
        to, duration);
}

Tween Tweener::LocalMove(SceneObject& object, Axis axis, float to, float duration)
{
    // The setter reads the position afresh and replaces one axis, so tweens on different axes of
    // one object can run together.
    return Float(
        object, [&object, axis] { return object.LocalPosition()[static_cast<int>(axis)]; },
        [&object, axis](float value) { object.SetLocalPosition(WithAxis(object.LocalPosition(), axis, value)); }, to,
        duration);
}

Tween Tweener::Scale(SceneObject& object, Vec3 to, float duration)
{
    return Vector(
        object, [&object] { return object.LocalScale(); }, [&object](Vec3 value) { object.SetLocalScale(value); }, to,
        duration);
}

Tween Tweener::Scale(SceneObject& object, Axis axis, float to, float duration)
{
    return Float(
        object, [&object, axis] { return object.LocalScale()[static_cast<int>(axis)]; },
        [&object, axis](float value) { object.SetLocalScale(WithAxis(object.LocalScale(), axis, value)); }, to,
        duration);
}

Tween Tweener::Rotate(SceneObject& object, Vec3 degrees, float duration)
{
    const Tween tween = Vector(
        object, [&object] { return ToEuler(object.Rotation()); },
        [&object](Vec3 value) { object.SetRotation(FromEuler(value)); }, degrees, duration);
    tween._state->Shape = ShortTurn;
    return tween;
}

Tween Tweener::LocalRotate(SceneObject& object, Vec3 degrees, float duration)
{
    const Tween tween = Vector(
        object, [&object] { return ToEuler(object.LocalRotation()); },
        [&object](Vec3 value) { object.SetLocalRotation(FromEuler(value)); }, degrees, duration);
    tween._state->Shape = ShortTurn;
    return tween;
}

Tween Tweener::Jump(SceneObject& object, Vec3 to, float height, float duration)
{
    const Tween tween = Move(object, to, duration).SetEase(Ease::Linear);
    tween._state->Shape = Arc;
    tween._state->Amount = height;
    return tween;
}

Tween Tweener::LocalJump(SceneObject& object, Vec3 to, float height, float duration)
{
    const Tween tween = LocalMove(object, to, duration).SetEase(Ease::Linear);
    tween._state->Shape = Arc;
    tween._state->Amount = height;
    return tween;
}

Tween Tweener::PunchScale(SceneObject& object, Vec3 punch, float duration, int vibrato)
{
    const Tween tween = Scale(object, punch, duration).SetEase(Ease::Linear);
    tween._state->Shape = DyingSwing;
    // A vibrato of 10 over 0.35 seconds gives 3 half waves. Very short punches still get 2, one
    // outwards and one inwards.
    tween._state->Count = std::max(2, static_cast<int>(static_cast<float>(vibrato) * duration));
    return tween;
}

Tween Tweener::FollowPath(SceneObject& object, std::span<const Vec3> waypoints, float duration, float lookAhead)
{
    // The end value is unused, since the shape below ignores it; From still comes from the getter
    // of Move.
    const Tween tween = Move(object, {}, duration);
    TweenState& state = *tween._state;
    // Copied, so the caller's span need only last for this call.
    state.Waypoints.assign(waypoints.begin(), waypoints.end());
    state.Amount = lookAhead;

    // The shape hands on the bare progress, because place and heading both follow from it.
    state.Shape = [](const TweenState&, float progress) { return Vec3(progress); };
    // The setter may refer to its own record, because records stay at one heap address and Recycle
    // clears the setter before reuse.
    state.Set = [&object, &state](Vec3 progress) {
        object.SetPosition(AlongPath(state, progress.x));
        // Without look-ahead, and at the end of the path, both points coincide; the rotation is
        // then left as it was.
        const Vec3 heading = AlongPath(state, progress.x + state.Amount) - AlongPath(state, progress.x);
        if (!IsZero(heading))
            object.SetRotation(LookRotation(heading));
    };
    return tween;
}

// Only marks the records, so a callback may call it while Advance walks the list. A matching
// sequence takes its parts with it.
void Tweener::Kill(const Tracked& target)
{
    for (const auto& state : _live)
    {
        if (state->Target == &target)
            state->End();
    }
}

void Tweener::Advance(TweenClock clock, float seconds)
{
    // Tweens that a callback makes wait for the next frame.
    ++_depth;
    // NOLINTNEXTLINE(modernize-loop-convert): a callback may make tweens, which must wait.
    for (std::size_t i = 0, count = _live.size(); i < count; ++i)
    {
        // The list may grow and reallocate during a callback, but that moves the pointers, not the
        // record referred to here.
        TweenState& state = *_live[i];
        // Parts are skipped because their sequence seeks them; advancing them here as well would
        // play them on a second clock.
        if (state.Clock == clock && !state.IsPart)
            state.Seek(state.Elapsed += seconds, _log);
    }
    // A callback may call Advance again. Recycling in that inner call would shrink the list under
    // the outer loop.
    if (--_depth == 0)
        Recycle();
}

TweenState& Tweener::NewState(const Tracked& target)
{
    if (_free.empty())
        _free.push_back(std::make_unique<TweenState>());

    TweenState& state = *_live.emplace_back(std::move(_free.back()));
    _free.pop_back();
    state.Owner = this;
    state.Target = &target;
    // Seek ends the tween once this has expired, so its getter and setter are not called on a
    // target that is gone.
    state.TargetLifetime = target.GetLifetime();
    return state;
}

void Tweener::Recycle()
{
    // Must come before the reset below, which clears HasEnded: a sequence would otherwise keep a
    // pointer to a record that is later reused.
    for (const auto& state : _live)
        std::erase_if(state->Parts, [](const TweenState* part) { return part->HasEnded; });

    for (auto& state : _live)
    {
        if (!state->HasEnded)
            continue;
        // Assigns the base part alone, which drops the callbacks but keeps Generation, so that the
        // count goes on from one life to the next.
        static_cast<TweenSetup&>(*state) = {};
        ++state->Generation;
        _free.push_back(std::move(state));
    }
    // Moving a record to the free list left a null pointer in its place.
    std::erase(_live, nullptr);
}

} // namespace cellblock
