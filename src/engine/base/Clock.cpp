#include "engine/base/Clock.h"

#include <algorithm>

namespace cellblock
{

void Clock::BeginFrame(float seconds)
{
    _unscaledDeltaTime = std::min(seconds, MAX_FRAME_TIME);
    _deltaTime = Suspended ? 0 : _unscaledDeltaTime * TimeScale;
    _time += _deltaTime;
    _realTime += seconds;
}

CalendarTime Clock::Now() const
{
    return _start + std::chrono::duration_cast<CalendarTime::duration>(std::chrono::duration<double>(_realTime));
}

} // namespace cellblock
