#pragma once

#include "engine/container/Injectable.h"
#include "game/core/AdPlacement.h"
#include "game/core/GameFlag.h"
#include "game/core/GameProgress.h"

namespace cellblock
{

class AdSystem;
class GameFlags;
class GameProgressFactory;
struct BalanceConfig;

/// Decides when to ask for an interstitial: from the first reward case on, at a fixed interval, and at certain moments
/// of play if the last advertisement is long enough ago.
class InterRepeatSystem final : public Injectable, public IGameProgress
{
public:
    explicit InterRepeatSystem(Container& container);

    /// Asks for an interstitial because the player has been playing for a while, and starts the count again.
    void ShowInter();

    /// A moment of play at which an interstitial would fit.
    void ShowInter(AdPlacement placement);

private:
    void Init();
    void OnFlagChange(GameFlag flag, bool value);
    void InterRepeatStart();
    void ResetCooldown(bool wasRewarded);

    Inject<AdSystem> _adSystem{this};
    Inject<BalanceConfig> _balance{this};
    Inject<GameProgressFactory> _progresses{this};
    Inject<GameFlags> _flags{this};

    GameProgress* _interShowProgress = nullptr;
    bool _started = false;
};

} // namespace cellblock
