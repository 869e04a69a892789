/*
 * Reaches the engine's log and tweener through the container, which must be set before either
 * call.
 */
#include "engine/container/Injectable.h"

#include "engine/Engine.h"

namespace cellblock
{

Log& Injectable::GetLog() const
{
    return GetEngine().GetLog();
}

Tweener& Injectable::Tweens() const
{
    return GetEngine().Tweens();
}

} // namespace cellblock
