#pragma once

#include "engine/container/Injectable.h"
#include "game/services/analytics/IAnalyticsWrapper.h"
#include "sdk/AnalyticsServices.h"

namespace cellblock
{

/// Starts its service and sends it nothing. It is the one backend that reports its start.
class GameAnalyticsWrapper final : public Injectable, public IAnalyticsWrapper
{
public:
    using Injectable::Injectable;

    void Init(const Action& onInitialized) override
    {
        GetContainer().Resolve<ISessionAnalytics>().Initialize();
        onInitialized();
    }

    void SendEvent(GameEvents, EventArgs) override {}
};

} // namespace cellblock
