#pragma once

#include "engine/base/Callback.h"
#include "game/core/EventArgs.h"
#include "game/core/GameEvents.h"

namespace cellblock
{

/// One analytics backend. It decides for itself which events it knows, and what it calls them.
class IAnalyticsWrapper
{
public:
    virtual ~IAnalyticsWrapper() = default;

    virtual void Init(const Action& onInitialized) = 0;
    virtual void SendEvent(GameEvents eventType, EventArgs parameters) = 0;
};

} // namespace cellblock
