#pragma once

#include "engine/container/Injectable.h"

#include <vector>

namespace cellblock
{

class BaseButton;
class BaseWindow;
class Budget;
class GameFlags;
class OffersFactory;
class RewardWindow;
class SceneData;
class StandInAds;
class SWATMissionsSystem;
class Thumb;
class UpgradePoliceWindow;

/// The scripted player's dealings with the interface: advertisements, windows, the tutorial's finger and offers.
class WindowHandler final : public Injectable
{
public:
    WindowHandler(Container& container, Thumb& thumb, const Budget& budget, bool watchesAds);

    /// The window that is open over the game, or on its way in or out; null if none is.
    const BaseWindow* OpenWindow() const;

    /// For how long the same window has been open.
    float SecondsInWindow() const { return _inWindow; }

    /// True while the interface has his attention. He taps the HUD only when he is not on his way: he might let go of
    /// the joystick in a zone that takes his money.
    bool Step(float seconds, bool isOnHisWay);

private:
    bool Tap(const BaseButton* button);
    bool TryAd(const BaseButton& button);
    bool FollowFinger();
    bool TakeOffer();
    void Handle(const BaseWindow& window);
    bool Choose(const RewardWindow& window);
    bool Shop(const UpgradePoliceWindow& window);

    Inject<SceneData> _sceneData{this};
    Inject<GameFlags> _flags{this};
    Inject<OffersFactory> _offers{this};
    Inject<SWATMissionsSystem> _missions{this};
    Thumb& _thumb;
    const Budget& _budget;
    bool _watchesAds;

    /// Null where a test has put a fake in their place.
    StandInAds* _ads = nullptr;
    std::vector<BaseWindow*> _windows;
    const BaseButton* _lastAdButton = nullptr;
    const BaseWindow* _lastWindow = nullptr;
    float _inWindow = 0;

    /// Seconds until he has taken in what his last tap did.
    float _pause = 0;
};

} // namespace cellblock
