#pragma once

#include "engine/container/Injectable.h"
#include "game/core/GameProgress.h"

#include <string>

namespace cellblock
{

class AppEventProvider;
class GameParam;
class GameParamFactory;
class GameProgressFactory;
class InvokeSystem;
class LevelSystem;
class PointsFactory;
struct BalanceConfig;
struct RankConfig;

/// The player's rank. It rises a moment after the experience has filled the bar, and every rank starts from 0.
class RankSystem final : public Injectable, public IGameProgress
{
public:
    /// The level has loaded and the rank is known.
    Event<> OnInit;
    Event<int> OnRankIncreased;
    Event<float> OnUpdateProgress;

    using Injectable::Injectable;

    void Init();

    int GetCurrentRank() const;
    const RankConfig& GetCurrentRankData() const;

    /// Never more than the target.
    int GetCurrentExp() const;
    int GetTargetExp() const;
    float GetExpDelta() const { return _expDelta; }
    std::string GetExpText() const;

    /// The bar is full and the rank is about to rise. Experience that is gained now is lost.
    bool IsRankUpPending() const { return _isRankUpPending; }

private:
    void OnLevelLoaded();
    void RaiseRankOfOldSave();
    void OnExpChange();
    void IncreaseRank();
    void RankIncreased();
    bool HasNextRank() const;

    Inject<LevelSystem> _levels{this};
    Inject<BalanceConfig> _balance{this};
    Inject<GameParamFactory> _params{this};
    Inject<GameProgressFactory> _progresses{this};
    Inject<AppEventProvider> _eventProvider{this};
    Inject<InvokeSystem> _invoke{this};
    Inject<PointsFactory> _points{this};

    GameParam* _exp = nullptr;
    GameParam* _playerLevel = nullptr;
    GameProgress* _expProgress = nullptr;
    float _currentExp = 0;
    float _expDelta = 0;
    bool _isRankUpPending = false;
};

} // namespace cellblock
