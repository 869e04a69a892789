#pragma once

#include "engine/base/Clock.h"
#include "engine/container/Injectable.h"
#include "game/core/GameParam.h"
#include "game/core/GameProgress.h"
#include "game/core/ITickableSystem.h"
#include "game/core/SoftReceivedEventData.h"

namespace cellblock
{

class AppEventProvider;
class ConnectionSystem;
class GameParamFactory;
class GameProgressFactory;
class LevelSystem;
struct BalanceConfig;
struct ProjectSettings;

/// The state of the game and the game-wide parameters that are saved: currencies, level, experience and counts. It
/// reports play time and the flow of soft currency to analytics.
class GameSystem final : public Injectable, public IGameParam, public IGameProgress, public ITickableSystem
{
public:
    enum class GameState
    {
        Loading,
        Play,
        Pause,
    };

    /// Loading has ended and the game is in play.
    Event<> OnPlayStarted;

    explicit GameSystem(Container& container);

    void Init();

    int Level() const;
    GameParam& Soft() const { return *_soft; }
    bool GamePaused() const { return _state != GameState::Play; }

    /// Only Soft and Hard are currencies; other types are ignored.
    void AddCurrency(GameParamType type, float value, SoftReceivedPlace place = SoftReceivedPlace::none);

    /// Does not check that there is enough. The amount is booked under the room the player is in.
    void SpendCurrency(GameParamType type, float value, SoftReceivedPlace place = SoftReceivedPlace::none);
    bool IsEnoughCurrency(GameParamType type, float needed) const;
    void ChangeSoftEventData(SoftReceivedType type, SoftReceivedPlace place, int amount);

    void AddExp(int value);
    void IncLevel();

    /// Changes StayPointCount or StayPointCountExpand.
    void AddPrisonersCount(GameParamType type, float value);

    /// Seconds of server time until the day restarts, at four in the morning.
    float ToNextDayTime() const;

    /// Moves the restart on by a day once it has come. Nothing in play depends on it, so the frame loop leaves it out.
    void Tick(float deltaTime) override;

private:
    void SetCurrentDay();
    void OnLoadedGame();
    void ReportLevel();
    void ReportSoft();
    GameParam* Currency(GameParamType type) const;

    Inject<ProjectSettings> _projectSettings{this};
    Inject<BalanceConfig> _balance{this};
    Inject<LevelSystem> _levels{this};
    Inject<GameParamFactory> _params{this};
    Inject<GameProgressFactory> _progresses{this};
    Inject<AppEventProvider> _eventProvider{this};
    Inject<ConnectionSystem> _connection{this};

    GameParam* _soft = nullptr;
    GameParam* _hard = nullptr;
    GameParam* _level = nullptr;
    GameParam* _exp = nullptr;
    GameParam* _levelTimer = nullptr;
    SoftReceivedEventData _eventSoftIncome{SoftReceivedType::income};
    SoftReceivedEventData _eventSoftSpend{SoftReceivedType::spend};
    GameState _state = GameState::Loading;
    std::chrono::sys_days _lastVisitedDay;
    CalendarTime _dailyRestartTime;
};

} // namespace cellblock
