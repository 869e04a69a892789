#pragma once

#include "autoplay/Errand.h"

namespace cellblock
{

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
    void Drop() { _errand.reset(); }

    /// For how long he has steered on his way without getting anywhere.
    float SecondsStuck() const { return _errand ? _stuck : 0; }

    Outcome Step(float seconds);

private:
    /// False once he is there.
    bool WalkTo(Vec3 goal, float seconds);

    const PlayerView& _player;
    Wayfinder& _wayfinder;
    Thumb& _thumb;

    std::optional<Errand> _errand;
    std::optional<Vec3> _wayOut;
    Vec3 _lastProgress;
    float _stuck = 0;
    float _waited = 0;
};

} // namespace cellblock
