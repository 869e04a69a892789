/*
 * Opens the reward window and hides its plain reward button when the offer carries no callback for
 * it.
 */
#include "game/stations/rewards/RewardOffer.h"

#include "game/ui_framework/RewardWindowData.h"
#include "game/ui_framework/WindowsSystem.h"
#include "game/windows/RewardWindow.h"

namespace cellblock
{

void OfferReward(WindowsSystem& windows, RewardWindowData data)
{
    // Read before the move below, after which the callback in data can no longer be relied on.
    const bool hasPlainReward = static_cast<bool>(data.GetRewardCallback);
    auto* window = windows.OpenWindow<RewardWindow>({std::move(data)});
    if (window && !hasPlainReward)
        window->HideGetButton();
}

} // namespace cellblock
