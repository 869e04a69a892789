#pragma once

#include "engine/base/Event.h"
#include "game/core/AdPlacement.h"

#include <string_view>

namespace cellblock
{

struct ProjectSettings;

enum class AdResult
{
    Watched,
    Clicked,
    Canceled,
    ErrorLoaded,
    ErrorDisplay,
};

/// A source of advertisements, as the game sees it.
class AdWrapper
{
public:
    /// With the error code and the network's name.
    Event<AdResult, int, std::string_view> OnRewardEnded;
    Event<AdResult, int> OnInterEnded;

    /// With the name of the error.
    Event<std::string_view> OnRewardLoadFailed;

    virtual ~AdWrapper() = default;

    virtual void Init(const ProjectSettings& settings) = 0;
    virtual void ShowReward(AdPlacement placement) = 0;
    virtual void ShowInter() = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual bool RewardAvailable() const = 0;
    virtual bool InterAvailable() const = 0;
    virtual void ShowDebugger() = 0;
};

} // namespace cellblock
