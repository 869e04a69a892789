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
    /// The call runs in a later frame, however short the wait.
    void After(float seconds, Action action);

    void Advance(float seconds, Log& log);

private:
    struct Wait
    {
        float SecondsLeft = 0;
        Action Then;
    };

    std::vector<Wait> _waits;
};

} // namespace cellblock
