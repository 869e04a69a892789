/*
 * Counts down pending calls and runs each once when its time reaches 0 or less. Tick serves the
 * list and ForceTick the single external call, so the two advance independently.
 */
#include "game/core/InvokeSystem.h"

#include <algorithm>
#include <utility>

namespace cellblock
{

void InvokeSystem::StartInvoke(Action method, float time, bool checkExisting)
{
    const auto hasSameTarget = [&method](const InvokeClass& call) { return call.Callback.HasSameTarget(method); };
    if (!checkExisting || std::ranges::none_of(_invokeClasses, hasSameTarget))
        _invokeClasses.push_back({std::move(method), time});
}

void InvokeSystem::CancelInvoke(const Action& method, bool all)
{
    for (InvokeClass& call : _invokeClasses)
    {
        if (call.Callback != method)
            continue;
        // Emptied, not erased, so that a callback can cancel calls without shifting the entries
        // Tick is going through.
        call.Callback = {};
        if (!all)
            return;
    }
}

void InvokeSystem::Clear()
{
    _invokeClasses.clear();
}

void InvokeSystem::StartExternalInvoke(Action method, float time)
{
    _externalInvokeClass = {std::move(method), time};
}

void InvokeSystem::Tick(float deltaTime)
{
    // NOLINTNEXTLINE(modernize-loop-convert): a callback may ask for more calls.
    for (std::size_t i = 0; i < _invokeClasses.size(); ++i)
    {
        // A call added during the pass is reached in it too: asked for 1 second within a tick of
        // 0.1, it has 0.9 left afterwards.
        InvokeClass& call = _invokeClasses[i];
        call.Time -= deltaTime;
        // The callback is moved out before it runs. It may make the list reallocate, so the
        // reference must not be used after it.
        if (call.Time <= 0)
            std::exchange(call.Callback, {})();
    }
    std::erase_if(_invokeClasses, [](const InvokeClass& call) { return !call.Callback; });
}

void InvokeSystem::ForceTick(float deltaTime)
{
    if (!_externalInvokeClass)
        return;

    _externalInvokeClass->Time -= deltaTime;
    if (_externalInvokeClass->Time <= 0)
    {
        // Taken out first, so that the callback can start a new external call without losing it to
        // the reset.
        const InvokeClass call = *std::move(_externalInvokeClass);
        _externalInvokeClass.reset();
        call.Callback();
    }
}

} // namespace cellblock
