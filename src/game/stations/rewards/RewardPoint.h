/*
 * Declares a station with two zones: the inherited pay zone, used until the purchase, and a claim
 * zone for the gathered money. The timer and the claims share _currentReward, which the timer
 * raises and a claim empties. SetConfig has to find a row for the level before the station can
 * earn.
 */
#pragma once

#include "game/core/SoftReceivedPlace.h"
#include "game/services/ads/RewardedAd.h"
#include "game/stations/base/PayingPoint.h"

namespace cellblock
{

class CollectableItemsFactory;
class WindowsSystem;

/// A station that gathers money by itself, up to a cap. A full one offers to triple it for an advertisement.
class RewardPoint final : public PayingPoint
{
public:
    static constexpr int AD_REWARD_MULTIPLIER = 3;

    int CurrentReward() const { return _currentReward; }
    int RewardCount() const { return _rewardCount; }
    InteractiveView& ClaimZone() const { return *_interactiveView; }

    void SetConfig(const BasePointConfig* config) override;
    void CompleteBuy(bool byPlayer) override;
    void Describe(Fields& fields) override;

private:
    void OnReadyRewards();
    void SetRewardProgressText();
    void OnClaimZoneEnter();
    void ClaimReward();
    void ShowAd();
    void ClaimMultiplied();

    InteractiveView* _interactiveView = nullptr;
    SceneObject* _body = nullptr;
    SoftReceivedPlace _softReceivedPlace = SoftReceivedPlace::none;

    Inject<CollectableItemsFactory> _items{this};
    Inject<WindowsSystem> _windows{this};
    RewardedAd _ad{this};
    // Null until SetConfig has found a row for the current level.
    GameProgress* _rewardTime = nullptr;
    // The cap, read from the balance and cut to a whole number.
    int _rewardCount = 0;
    // The money waiting to be claimed.
    int _currentReward = 0;
};

} // namespace cellblock
