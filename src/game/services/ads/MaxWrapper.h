/*
 * Declares the advertisement source that works on two services: the publisher shows advertisements
 * and knows if they are ready, the mediation loads them and reports what became of them.
 */
#pragma once

#include "engine/container/Injectable.h"
#include "game/services/ads/AdWrapper.h"

namespace cellblock
{

class CorvaneIntegration;
class IAdMediation;

/// Shows advertisements through the publisher's facade, and turns the mediation's callbacks into results.
class MaxWrapper final : public Injectable, public AdWrapper
{
public:
    using Injectable::Injectable;

    void Init(const ProjectSettings& settings) override;
    void ShowReward(AdPlacement placement) override;
    void ShowInter() override;
    void ShowBanner() override;
    void HideBanner() override;
    bool RewardAvailable() const override;
    bool InterAvailable() const override;
    void ShowDebugger() override;

    // Needs Init first, as the ad unit id is read from the settings.
    void LoadInterstitial();
    void LoadRewardedAd();

private:
    void InitSDK();

    Inject<IAdMediation> _mediation{this};
    Inject<CorvaneIntegration> _publisher{this};
    // Null until Init. Only the address is kept, so the settings must outlive the wrapper.
    const ProjectSettings* _projectSettings = nullptr;
    bool _isRewardReceived = false;
};

} // namespace cellblock
