#pragma once

#include "engine/container/Injectable.h"
#include "sdk/IPublisherSdk.h"

namespace cellblock
{

/// Stands in for the publisher's kit. It is initialised in the game's first frame.
class StandInPublisher final : public Injectable, public IPublisherSdk
{
public:
    StandInPublisher(Container& container, PublisherSettings settings);

    const PublisherSettings& Settings() const override { return _settings; }
    void Print(std::string_view message, PublisherLogPriority priority, LogLevel level) override;

private:
    PublisherSettings _settings;
};

} // namespace cellblock
