#pragma once

#include <chrono>

namespace cellblock
{

/// Holds a frame rate by sleeping.
class FramePacer
{
public:
    explicit FramePacer(int framesPerSecond) : _period(Timer::duration(std::chrono::seconds(1)) / framesPerSecond) {}

    /// Sleeps until the next frame is due, and returns the seconds since the last one.
    float Wait();

private:
    using Timer = std::chrono::steady_clock;

    Timer::duration _period;
    Timer::time_point _last = Timer::now();
};

} // namespace cellblock
