#pragma once

#include "engine/base/Callback.h"
#include "engine/container/Injectable.h"
#include "game/core/AdPlacement.h"

namespace cellblock
{

class AdSystem;

/// One requester's rewarded advertisements. It listens for the answer to its own request only.
class RewardedAd final : public Tracked
{
public:
    explicit RewardedAd(const Injectable* owner) : _adSystem(owner) {}

    /// `onEarned` runs if the advertisement is watched to its reward.
    void Show(AdPlacement placement, Action onEarned);

private:
    void OnAdCompleted(bool isEarned);

    Inject<AdSystem> _adSystem;
    Action _onEarned;
};

} // namespace cellblock
