#pragma once

#include "engine/base/Callback.h"

#include <vector>

namespace cellblock
{

class Log;

/// Calls that wait for real seconds, whatever the time scale, and then run on the main thread.
class RealTimeWaits
{
public:
    /// The call runs in a later frame, however short the wait; in the same frame only if it is set by a call that came
    /// so late that this one is due already.
    void After(float seconds, Action action);

    void Advance(float seconds, Log& log);

private:
    struct Wait
    {
        float SecondsLeft = 0;
        bool IsLate = false;
        Action Then;
    };

    std::vector<Wait> _waits;

    /// While a call runs, how long after it was due.
    float _lateness = 0;
};

} // namespace cellblock
