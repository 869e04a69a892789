#include "engine/base/RealTimeWaits.h"

#include "engine/base/Log.h"

#include <utility>

namespace cellblock
{

void RealTimeWaits::After(float seconds, Action action)
{
    // One that is set while a late one is answered counts from when that one was due, so that a chain of waits keeps to
    // real time however long the frames. One of no time still waits for a later frame.
    const float late = seconds > 0 ? _lateness : 0;
    _waits.push_back({seconds - late, late > 0, std::move(action)});
}

void RealTimeWaits::Advance(float seconds, Log& log)
{
    // NOLINTNEXTLINE(modernize-loop-convert): an action may add waits.
    for (std::size_t i = 0, waiting = _waits.size(); i < _waits.size(); ++i)
    {
        Wait& wait = _waits[i];
        if (i < waiting)
            wait.SecondsLeft -= seconds;
        else if (!wait.IsLate)
            continue;
        if (wait.SecondsLeft > 0 || !wait.Then)
            continue;

        _lateness = -wait.SecondsLeft;
        log.Guard(std::exchange(wait.Then, {}));
        _lateness = 0;
    }
    std::erase_if(_waits, [](const Wait& wait) { return !wait.Then; });
}

} // namespace cellblock
