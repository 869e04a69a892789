#include "engine/base/Clock.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace cellblock
{

namespace
{

/// A step that is longer than the longest by no more than this share of it, by rounding, is not split in two.
constexpr float ROUNDING = 1e-4f;

} // namespace

float Clock::StepsFor(float seconds)
{
    return std::max(1.0f, std::ceil(seconds / MAX_STEP_TIME - ROUNDING));
}

void Clock::BeginFrame(float seconds)
{
    _unscaledFrameTime = std::clamp(seconds, 0.0f, MAX_FRAME_TIME);
    _frameTimeLeft = _unscaledFrameTime;
    _isFrameBegun = true;
    _realTime += seconds;
}

bool Clock::BeginStep()
{
    if (!std::exchange(_isFrameBegun, false) && _frameTimeLeft <= 0)
        return false;

    // Split what is left evenly: the time scale may have changed within the frame, and the steps with it.
    const float scale = Suspended ? 0 : TimeScale;
    const float steps = StepsFor(_frameTimeLeft * std::max(scale, 1.0f));
    _unscaledDeltaTime = steps > 1 ? _frameTimeLeft / steps : _frameTimeLeft;
    _frameTimeLeft = steps > 1 ? _frameTimeLeft - _unscaledDeltaTime : 0;
    _deltaTime = _unscaledDeltaTime * scale;
    _time += _deltaTime;
    return true;
}

CalendarTime Clock::Now() const
{
    return _start + std::chrono::duration_cast<CalendarTime::duration>(std::chrono::duration<double>(_realTime));
}

} // namespace cellblock
