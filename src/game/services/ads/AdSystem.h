#pragma once

#include "engine/container/Injectable.h"
#include "game/services/ads/AdWrapper.h"

#include <memory>

namespace cellblock
{

class AppEventProvider;
class GameFlags;
class GameParamFactory;
class UIFactory;

/// The game's one door to advertisements. It reports every request and result to analytics.
class AdSystem final : public Injectable
{
public:
    /// Raised exactly once for every ShowReward, with whether the reward was earned. A requester subscribes just before
    /// it asks, and unsubscribes in its handler.
    Event<bool> OnCompleted;

    explicit AdSystem(Container& container);

    void ShowReward(AdPlacement placement);
    void ShowInter(AdPlacement placement);
    void ShowBanner();
    void HideBanner();
    void ShowDebugger();

    /// From a rewarded request until its success.
    bool AdIsShowing() const { return _adIsShowing; }
    void ClaimReward() { _adIsShowing = false; }
    int GetTickets() const;

private:
    void OnRewardEnded(AdResult result, int code, std::string_view network);
    void OnRewardLoadFailed(std::string_view error);
    void OnInterEnded(AdResult result, int code);
    void Answer(bool isEarned);

    Inject<GameFlags> _flags{this};
    Inject<AppEventProvider> _appEventProvider{this};
    Inject<GameParamFactory> _params{this};
    Inject<UIFactory> _uiFactory{this};

    std::unique_ptr<AdWrapper> _currentWrapper;
    AdPlacement _currentPlacement = AdPlacement::None;
    bool _adIsShowing = false;
    bool _owesAnswer = false;
};

} // namespace cellblock
