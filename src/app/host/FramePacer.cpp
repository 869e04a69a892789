#include "app/host/FramePacer.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace cellblock
{

float FramePacer::Wait()
{
    // A frame that is on time counts from when it was due, so that oversleeping neither adds up nor shows as jitter.
    const Timer::time_point start = std::max(_last + _period, Timer::now());
    std::this_thread::sleep_until(start);
    return std::chrono::duration<float>(start - std::exchange(_last, start)).count();
}

} // namespace cellblock
