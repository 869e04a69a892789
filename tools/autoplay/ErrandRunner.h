#pragma once

#include "autoplay/Errand.h"
#include "engine/physics/Shape.h"

#include <functional>
#include <limits>
#include <vector>

namespace cellblock
{

class Collider;
class PlayerView;
class Thumb;
class Wayfinder;

/// Carries out one errand at a time with the joystick.
class ErrandRunner
{
public:
    enum class Outcome
    {
        Running,
        Over,
        GivenUp,
    };

    ErrandRunner(const PlayerView& player, Wayfinder& wayfinder, Thumb& thumb);

    /// Null between errands.
    const Errand* Current() const { return _errand ? &*_errand : nullptr; }
    void Start(Errand errand);
    /// One that is done is progress, whoever ends it.
    void Drop();

    /// Seconds of errands, one after the other, in which he has neither come nearer to where he was going, nor stood
    /// where he had to, nor seen one done. Time between errands does not count, and it is not forgotten when he gives
    /// one up for another.
    float SecondsStuck() const { return _sinceProgress; }

    /// Counts anew, once somebody has been told.
    void ForgetStuck() { _sinceProgress = 0; }

    /// Counts the frame that has gone by with the errand under way, once, before it is looked at: one who sees an
    /// errand done in a frame and sets about the next has spent no time on the next yet.
    void Pass(float seconds);

    Outcome Step(float seconds);

    /// He stands where the errand took him, and waits for what he came for.
    bool IsThere() const { return _isWaiting; }

    /// Zones that would undo what he is about if he passed over them, as a bin takes what he carries, or stop him short
    /// with a window. The strides that set him up for a small zone keep clear of them: one that crossed the bin on his
    /// way to deliver sent him back to fetch again, and again.
    void Avoid(std::function<std::vector<const SceneObject*>()> zones) { _snags = std::move(zones); }

private:
    /// False once he is there, or has left the zone if `isLeaving`.
    bool WalkTo(Vec3 goal, float seconds, bool isLeaving);

    /// Whether a round body of so much radius would be over the zone if he stood at a spot.
    bool IsInZone(Vec3 spot, float radius) const;

    /// Whether he would stand in the zone at a spot, firmly enough to stop there.
    bool IsInZoneAt(Vec3 spot) const;

    /// Where to head for in the last stride, so that it ends in the zone, however long it is, or `otherwise` where no
    /// stride will do. A stride that only sets him up for the next leaves that one planned.
    Vec3 Aim(Vec3 from, Vec3 goal, float step, Vec3 otherwise);

    /// Whether, from a spot, one stride, or one and then another straight for the goal, would end in the zone.
    bool HasTwoStridesIn(Vec3 from, Vec3 goal, float step) const;

    /// Whether walking straight from one spot to another would take him over a zone that he keeps clear of.
    bool IsSnagged(Vec3 from, Vec3 to) const;

    /// Whether a stride from one spot towards another would end in the zone, clear of those on the way.
    bool IsHomeFrom(Vec3 from, Vec3 to) const;

    /// The headings weighed for a stride that would overshoot, from where the goal lies.
    static std::vector<Vec3> AimingHeadings(Vec3 toGoal, float step);

    /// Where a stride straight for the goal would end, were nothing in the way.
    static Vec3 Ahead(Vec3 from, Vec3 goal, float step);
    void WatchProgress(Vec3 goal, bool isLeaving);

    const PlayerView& _player;
    const Collider& _body;
    Wayfinder& _wayfinder;
    Thumb& _thumb;

    std::optional<Errand> _errand;
    std::function<std::vector<const SceneObject*>()> _snags;

    /// Where those of them lie that are not the errand's own, as he saw them when he last aimed.
    std::vector<std::vector<Shape>> _snagOutlines;

    /// Where the errand's zone is, as he saw it this frame; empty if it is nowhere to be seen.
    std::vector<Shape> _outline;
    std::optional<Vec3> _wayOut;
    Vec3 _lastProgress;
    float _stuck = 0;
    int _pushes = 0;

    /// He stopped because he got no further, not because he was there.
    bool _isPushedHome = false;
    bool _isWaiting = false;
    float _waited = 0;

    /// How far one frame of walking takes him.
    float _step = 0;

    /// The second of two strides into the zone: where the first is to end, and the heading from there. It is kept
    /// when a window or a tap in between has him take the errand up anew, and taken only if it still ends in the zone.
    struct Plan
    {
        Vec3 Landing;
        Vec2 Heading;
    };
    std::optional<Plan> _plan;

    /// Whether he was stepping out of the zone when the way was last measured; none before that.
    std::optional<bool> _watchedPhase;
    Vec3 _measuredAt;
    float _nearest = std::numeric_limits<float>::infinity();
    float _sinceProgress = 0;
};

} // namespace cellblock
