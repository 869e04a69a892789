#include "engine/base/RealTimeWaits.h"

#include "engine/base/Log.h"

#include <utility>

namespace cellblock
{

void RealTimeWaits::After(float seconds, Action action)
{
    _waits.push_back({seconds, std::move(action)});
}

void RealTimeWaits::Advance(float seconds, Log& log)
{
    // NOLINTNEXTLINE(modernize-loop-convert): an action may add waits, which start with the next advance.
    for (std::size_t i = 0, count = _waits.size(); i < count; ++i)
    {
        _waits[i].SecondsLeft -= seconds;
        if (_waits[i].SecondsLeft <= 0)
            log.Guard(std::exchange(_waits[i].Then, {}));
    }
    std::erase_if(_waits, [](const Wait& wait) { return !wait.Then; });
}

} // namespace cellblock
