/*
 * Keeps one requester's callback from the request to the answer, and runs it only if the reward
 * was earned.
 */
#include "game/services/ads/RewardedAd.h"

#include "game/services/ads/AdSystem.h"

#include <utility>

namespace cellblock
{

void RewardedAd::Show(AdPlacement placement, Action onEarned)
{
    _onEarned = std::move(onEarned);
    _adSystem->OnCompleted.AddOnce(this, &RewardedAd::OnAdCompleted);
    _adSystem->ShowReward(placement);
}

void RewardedAd::OnAdCompleted(bool isEarned)
{
    _adSystem->OnCompleted.RemoveAll(this);
    // Emptied before the call, so `onEarned` may itself call Show and store a new callback.
    const Action onEarned = std::exchange(_onEarned, {});
    if (isEarned)
        onEarned();
}

} // namespace cellblock
