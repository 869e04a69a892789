#pragma once

#include "engine/container/Injectable.h"
#include "game/services/analytics/IAnalyticsWrapper.h"

namespace cellblock
{

class CorvaneIntegration;
class IPublisherAnalytics;

/// Passes a few events on to the publisher, whose kit starts the service.
class FirebaseWrapper final : public Injectable, public IAnalyticsWrapper
{
public:
    using Injectable::Injectable;

    void Init(const Action&) override {}
    void SendEvent(GameEvents eventType, EventArgs parameters) override;

private:
    Inject<CorvaneIntegration> _publisher{this};
    Inject<IPublisherAnalytics> _analytics{this};
};

} // namespace cellblock
