#pragma once

#include "engine/base/Callback.h"

#include <optional>
#include <vector>

namespace cellblock
{

/// Runs callbacks once after a delay of game time. One more call, the external one, waits outside play.
class InvokeSystem
{
public:
    /// With `checkExisting`, nothing is added while any call to the same object is pending.
    void StartInvoke(Action method, float time, bool checkExisting = false);

    /// Cancels the first pending call of the method, or all of them.
    void CancelInvoke(const Action& method, bool all = false);

    /// Cancels every call but the external one.
    void Clear();

    /// Replaces the external call, which waits on unscaled time and only while the game is not in play.
    void StartExternalInvoke(Action method, float time);

    void Tick(float deltaTime);

    /// Advances the external call.
    void ForceTick(float deltaTime);

private:
    struct InvokeClass
    {
        Action Callback;
        float Time = 0;
    };

    /// A call that has fired or was cancelled stays as an empty entry until the end of the next pass.
    std::vector<InvokeClass> _invokeClasses;
    std::optional<InvokeClass> _externalInvokeClass;
};

} // namespace cellblock
