#pragma once

#include "engine/container/Injectable.h"
#include "game/core/GameFlag.h"
#include "game/core/GameProgress.h"
#include "game/progression/SWATMissionData.h"

#include <array>

namespace cellblock
{

class AppEventProvider;
class BoostSystem;
class GameCamera;
class GameFlags;
class GameProgressFactory;
class GameSystem;
class PlayerView;
class Random;
class UIFactory;
struct BalanceConfig;

/// Once visitors are unlocked, offers one timed mission after another. The SWAT bay takes the deliveries.
class SWATMissionsSystem final : public Injectable, public IGameProgress
{
public:
    /// What every mission asks the SWAT bay to be brought, some of each.
    static constexpr std::array RESOURCES{GameParamType::Res1, GameParamType::Res2, GameParamType::Res4};

    Event<SWATMissionData&> MissionCreated;
    Event<SWATMissionData&> MissionRemove;
    Event<SWATMissionData&> MissionCompleted;
    Event<SWATMissionData&> MissionTimeout;
    Event<SWATMissionData&> OnCarArrived;

    /// The time that is left, as "01m:05s", whenever that text changes.
    Event<const std::string&> MissionTimeUpdate;

    explicit SWATMissionsSystem(Container& container);

    /// Null between missions, when the four operations below do nothing.
    SWATMissionData* CurrentMission() const { return _currentMission.get(); }

    void UpdateProgress(GameParamType res, int amount);
    void MissionComplete();
    void CarArrived();

    /// Pays a completed mission and ends it.
    void GetReward();

private:
    void Init();
    void OnFlagChange(GameFlag flag, bool value);
    void CreateTimers();
    void MissionCreate();
    void MissionTimerUpdate();
    void MissionTimeIsOut();
    void RemoveMission();
    void Announce(const Event<SWATMissionData&>& event) const;

    Inject<GameProgressFactory> _progresses{this};
    Inject<GameSystem> _game{this};
    Inject<GameFlags> _flags{this};
    Inject<BalanceConfig> _balance{this};
    Inject<BoostSystem> _boosts{this};
    Inject<AppEventProvider> _eventProvider{this};
    Inject<UIFactory> _uiFactory{this};
    Inject<PlayerView> _player{this};
    Inject<GameCamera> _camera{this};
    Inject<Random> _random{this};

    GameProgress* _missionStartProgress = nullptr;
    GameProgress* _missionTimeProgress = nullptr;
    std::shared_ptr<SWATMissionData> _currentMission;
};

} // namespace cellblock
