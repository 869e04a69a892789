#pragma once

#include "engine/container/Injectable.h"
#include "game/services/analytics/IAnalyticsWrapper.h"

namespace cellblock
{

class IEventReporter;

/// Reports most events under names of its own. Events that come before Init are dropped.
class AppMetricAnalyticsWrapper final : public Injectable, public IAnalyticsWrapper
{
public:
    using Injectable::Injectable;

    void Init(const Action& onInitialized) override;
    void SendEvent(GameEvents eventType, EventArgs parameters) override;

private:
    IEventReporter* _metrica = nullptr;
};

} // namespace cellblock
