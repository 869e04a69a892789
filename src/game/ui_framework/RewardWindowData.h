#pragma once

#include "engine/base/Callback.h"
#include "game/core/AdPlacement.h"

#include <string>

namespace cellblock
{

/// What one opening of the reward window shows and does.
struct RewardWindowData
{
    AdPlacement Placement = AdPlacement::None;
    std::string Title;

    /// Replaces the placement's own subtitle unless it is empty.
    std::string SubTitle;
    int BaseReward = 0;
    int AdReward = 0;
    std::string IconName;
    Action GetRewardCallback;
    Action GetAdRewardCallback;

    /// The window can be left only by taking the reward.
    bool LockClose = false;
};

} // namespace cellblock
