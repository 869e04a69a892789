/*
 * Declares a money case that is dropped, walked into and reused. Whoever spawns it calls
 * Reinitialize, then subscribes to the events and drives Tick, while the player comes in through
 * the zone and the buttons. Amounts are read from the balance through Config when needed, so the
 * case keeps no copy of them.
 */
#pragma once

#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/tween/Tween.h"
#include "game/core/BaseView.h"
#include "game/services/ads/RewardedAd.h"

namespace cellblock
{

class BaseButton;
class CameraLook;
struct BalanceConfig;
class GameFlags;
class GameSystem;
class InteractiveView;
class WindowsSystem;
struct RewardCaseConfig;

/// A pooled briefcase of money. Walking into it opens the reward window; the very first one is free.
class RewardCase final : public BaseView
{
public:
    // Raised after the money has been credited; a listener may despawn the case.
    Event<RewardCase&> OnGetReward;
    Event<RewardCase&> LifetimeIsOver;

    /// Whoever dropped it.
    const Component* Owner = nullptr;

    void Reinitialize(Vec3 position);
    void GetReward();
    // Pays the plain amount at once if the free case has not been used yet.
    void ShowAd();
    void LaunchCameraLook();
    void Tick(float deltaTime);

    void Describe(Fields& fields) override;
    void Construct() override;

private:
    const RewardCaseConfig& Config() const;
    int AdReward() const;
    void Offer();
    void Pay(int amount);

    InteractiveView* _interactiveView = nullptr;
    SceneObject* _model = nullptr;
    SceneObject* _canvas = nullptr;
    BaseButton* _rewardButton = nullptr;
    BaseButton* _adButton = nullptr;
    CameraLook* _cameraLook = nullptr;

    Inject<BalanceConfig> _balance{this};
    RewardedAd _ad{this};
    Inject<GameSystem> _gameSystem{this};
    Inject<WindowsSystem> _windows{this};
    Inject<GameFlags> _flags{this};
    Tween _moveTween;
    // Seconds left, starting from the configured lifetime.
    float _lifeTime = 0;
};

} // namespace cellblock
