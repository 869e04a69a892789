/*
 * Declares what the game uses of the publisher's kit: its settings, its printing, and an event for
 * the end of its start.
 */
#pragma once

#include "engine/base/Event.h"
#include "engine/base/Log.h"

#include <string>

namespace cellblock
{

class Fields;

// The order matters, since LogPriority is an upper limit: at Debug, messages of Verbose priority
// are left out.
enum class PublisherLogPriority
{
    Suppress,
    Debug,
    Verbose,
};

struct PublisherSettings
{
    std::string Version;
    std::string Environment;

    /// Messages up to this priority are printed.
    PublisherLogPriority LogPriority = PublisherLogPriority::Suppress;

    std::string InterstitialUnit;
    std::string RewardedUnit;
    std::string BannerUnit;
    std::string MediumRectangleUnit;

    void Describe(Fields& fields);
};

/// The publisher's kit, which starts by itself.
class IPublisherSdk
{
public:
    Event<> OnInitialized;

    virtual ~IPublisherSdk() = default;

    virtual const PublisherSettings& Settings() const = 0;
    virtual void Print(std::string_view message, PublisherLogPriority priority, LogLevel level) = 0;
};

} // namespace cellblock
