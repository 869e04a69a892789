#pragma once

#include <chrono>

namespace cellblock
{

using CalendarTime = std::chrono::system_clock::time_point;

/// The time of one game. Only the host reads a system clock; everything else asks here.
class Clock
{
public:
    /// A longer frame counts as this many seconds, so that a hitch does not make the game leap.
    static constexpr float MAX_FRAME_TIME = 1.0f / 3;

    float TimeScale = 1;

    /// While set, frames take no game time at all, as when something is shown over the game.
    bool Suspended = false;

    explicit Clock(CalendarTime start) : _start(start) {}

    void BeginFrame(float seconds);

    float DeltaTime() const { return _deltaTime; }
    float UnscaledDeltaTime() const { return _unscaledDeltaTime; }

    /// Scaled seconds since the start.
    double Time() const { return _time; }

    /// Real seconds since the start: neither scaled, capped nor suspended.
    double RealTime() const { return _realTime; }

    CalendarTime Now() const;

private:
    CalendarTime _start;
    float _deltaTime = 0;
    float _unscaledDeltaTime = 0;
    double _time = 0;
    double _realTime = 0;
};

} // namespace cellblock
