#pragma once

#include "game/core/BaseView.h"
#include "game/core/GameProgress.h"

#include <vector>

namespace cellblock
{

class AIUnit;
class AppEventProvider;
class GameParam;
class GameParamFactory;
class GameProgressFactory;
class Random;
class UnitFactory;
struct BalanceConfig;

/// Makes a prisoner in a single cell turn aggressive now and then, and counts those who were served.
class AggressiveView final : public BaseView, public IGameProgress
{
public:
    /// Comes before either timer is played, and may be repeated.
    void Init() override;
    void PlayNormalAggressive();

    /// Waits for a former VIP, and makes that one aggressive.
    void PlayTutorialAggressive();
    void SetAggressiveInCell(AIUnit& unit);

    /// Raises the number of prisoners who may be angry at once. Does nothing before Init.
    void IncreaseAggressiveCount(int value);

    int HappyCount() const { return _happyCount; }
    void IncreaseHappyCount() { ++_happyCount; }
    void ResetHappyCount() { _happyCount = 0; }

private:
    void CheckNormal();
    void CheckTutorial();

    /// Picks among the calm prisoners in cells who pass the test; false if there is none.
    bool ProvokeOne(bool (AIUnit::*qualifies)() const);

    Inject<BalanceConfig> _balance{this};
    Inject<GameProgressFactory> _progresses{this};
    Inject<GameParamFactory> _params{this};
    Inject<UnitFactory> _unitFactory{this};
    Inject<AppEventProvider> _eventProvider{this};
    Inject<Random> _random{this};

    GameProgress* _aggressiveProgress = nullptr;
    GameProgress* _tutorialAggressiveProgress = nullptr;
    GameParam* _aggressiveCount = nullptr;
    std::vector<AIUnit*> _candidates;
    int _happyCount = 0;
    int _countForTutorial = 0;
};

} // namespace cellblock
