#pragma once

#include "engine/base/Math.h"
#include "engine/tween/Tween.h"

#include <functional>
#include <vector>

namespace cellblock
{

class Log;
class Tweener;

/// What a tween is told to do. Every tweened value is carried as a Vec3.
struct TweenSetup
{
    Tweener* Owner = nullptr;
    const Tracked* Target = nullptr;
    Lifetime TargetLifetime;
    std::function<Vec3()> Get;
    std::function<void(Vec3)> Set;

    /// The value at an eased progress, where it does not simply run from From to To.
    Vec3 (*Shape)(const TweenState& tween, float progress) = nullptr;
    Vec3 From;
    Vec3 To;
    float Amount = 0;
    int Count = 0;

    float Duration = 0;
    float Delay = 0;
    Ease Easing = Ease::OutQuad;
    const AnimationCurve* Curve = nullptr;
    int Loops = 1;
    LoopType Looping = LoopType::Restart;
    bool IsRelative = false;
    TweenClock Clock = TweenClock::Scaled;
    Action Started;
    Action Updated;
    Action Completed;

    /// For a part of a sequence: that it is one, and when it begins there.
    bool IsPart = false;
    float Offset = 0;

    /// For a sequence: when the part appended last begins.
    float LastAppend = 0;

    double Elapsed = 0;
    int Cycle = 0;
    bool HasStarted = false;
    bool HasCompleted = false;
    bool HasEnded = false;
};

/// The record behind a Tween handle. Records are reused, and the generation tells their lives apart.
struct TweenState : TweenSetup
{
    std::uint32_t Generation = 0;
    std::vector<TweenState*> Parts;
    std::vector<Vec3> Waypoints;

    float TotalDuration() const;

    /// Shows the tween as it is `time` seconds after it was made.
    void Seek(double time, Log& log);
    void End();

private:
    void Begin(Log& log);
    void Show(float t, Log& log);
    void Rewind();
};

} // namespace cellblock
