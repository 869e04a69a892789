#pragma once

#include <chrono>

namespace cellblock
{

using CalendarTime = std::chrono::system_clock::time_point;

/// The time of one game. Only the host reads a system clock; everything else asks here.
///
/// A frame is played as one or more steps of equal length, none longer than MAX_STEP_TIME of game time, so that the
/// game plays the same whatever the length of its frames.
class Clock
{
public:
    /// A longer frame counts as this many seconds, so that a hitch does not make the game leap.
    static constexpr float MAX_FRAME_TIME = 1.0f / 3;

    /// The most game time that one step takes; nor does a step take more real time than this.
    static constexpr float MAX_STEP_TIME = 1.0f / 30;

    float TimeScale = 1;

    /// While set, steps take no game time at all, as when something is shown over the game.
    bool Suspended = false;

    explicit Clock(CalendarTime start) : _start(start) {}

    /// How many steps a frame takes that is so long, in game time or in real time, whichever is longer.
    static float StepsFor(float seconds);

    void BeginFrame(float seconds);

    /// Starts the frame's next step, with what is left of its time and the time scale and suspension of now. False
    /// once the frame's time is used up; a frame has at least one step, if only of no time.
    bool BeginStep();

    /// The step's game time.
    float DeltaTime() const { return _deltaTime; }

    /// The step's share of the frame's time, unscaled.
    float UnscaledDeltaTime() const { return _unscaledDeltaTime; }

    /// The whole frame's time, unscaled and capped.
    float UnscaledFrameTime() const { return _unscaledFrameTime; }

    /// Scaled seconds since the start.
    double Time() const { return _time; }

    /// Real seconds since the start: neither scaled, capped nor suspended.
    double RealTime() const { return _realTime; }

    CalendarTime Now() const;

private:
    CalendarTime _start;
    float _unscaledFrameTime = 0;
    float _frameTimeLeft = 0;
    bool _isFrameBegun = false;
    float _deltaTime = 0;
    float _unscaledDeltaTime = 0;
    double _time = 0;
    double _realTime = 0;
};

} // namespace cellblock
