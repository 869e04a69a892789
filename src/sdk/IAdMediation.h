#pragma once

#include "engine/base/Event.h"

#include <string>
#include <string_view>

namespace cellblock
{

enum class AdFormat
{
    Banner,
    Interstitial,
    Rewarded,
    MediumRectangle,
};

struct AdInfo
{
    AdFormat Format = AdFormat::Banner;
    std::string NetworkName;
    double Revenue = 0;
};

struct AdError
{
    int Code = 0;
    std::string Name;
};

/// What can happen to the advertisements of one format.
struct AdCallbacks
{
    Event<const AdError&> OnLoadFailed;
    Event<const AdError&, const AdInfo&> OnDisplayFailed;
    Event<const AdInfo&> OnClicked;
    Event<const AdInfo&> OnHidden;
};

/// A service that finds and shows advertisements. Its callbacks arrive on the main thread.
class IAdMediation
{
public:
    Event<> OnInitialized;
    AdCallbacks Rewarded;
    AdCallbacks Interstitial;

    /// Comes before the rewarded advertisement is hidden.
    Event<const AdInfo&> OnRewardReceived;

    /// For every format.
    Event<const AdInfo&> OnRevenuePaid;

    virtual ~IAdMediation() = default;

    virtual void Initialize(std::string_view sdkKey) = 0;
    virtual void Load(AdFormat format, std::string_view unitId) = 0;
    virtual bool IsReady(AdFormat format, std::string_view unitId) const = 0;
    virtual void Show(AdFormat format, std::string_view unitId, std::string_view placement) = 0;

    /// For a banner or a medium rectangle.
    virtual void Hide(AdFormat format, std::string_view unitId) = 0;
    virtual void ShowDebugger() = 0;
};

} // namespace cellblock
