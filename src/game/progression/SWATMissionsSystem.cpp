/*
 * Alternates between two timers: when the interval runs out, a mission is created and its own
 * timer starts, and removing the mission hands over to the interval again. The cycle begins at
 * game start if visitors are unlocked, otherwise when their flag changes. Completing a mission
 * only marks it; the payment comes with GetReward, or at the timeout if nobody has collected it by
 * then.
 */
#include "game/progression/SWATMissionsSystem.h"

#include "engine/graphics/Camera.h"
#include "engine/scene/SceneObject.h"
#include "game/core/AppEventProvider.h"
#include "game/core/GameFlags.h"
#include "game/core/GameProgressFactory.h"
#include "game/core/GameSystem.h"
#include "game/core/LevelSystem.h"
#include "game/core/Numbers.h"
#include "game/core/Random.h"
#include "game/core/balance/BalanceConfig.h"
#include "game/progression/BoostSystem.h"
#include "game/progression/GameCamera.h"
#include "game/ui_framework/RequireProgressItem.h"
#include "game/ui_framework/UIFactory.h"
#include "game/units/player/PlayerView.h"

#include <fmt/format.h>

#include <array>

namespace cellblock
{

namespace
{

constexpr std::array TITLES{"hostage release", "assault", "secret mission"};
constexpr float REWARD_ICON_AMOUNT = 10;

} // namespace

SWATMissionsSystem::SWATMissionsSystem(Container& container) : Injectable(container)
{
    container.Resolve<LevelSystem>().OnGameStart.Add(this, &SWATMissionsSystem::Init);
}

void SWATMissionsSystem::UpdateProgress(GameParamType res, int amount)
{
    if (_currentMission)
        _currentMission->UpdateProgress(res, amount);
}

void SWATMissionsSystem::MissionComplete()
{
    // The local pointer keeps the mission alive should a listener remove it during the event.
    const std::shared_ptr<SWATMissionData> mission = _currentMission;
    if (!mission)
        return;

    // Listeners of this event still see the earlier state; IsComplete turns true only afterwards,
    // before the app event goes out.
    MissionCompleted.Raise(*mission);
    mission->State = SWATMissionData::MissionState::Complete;
    _eventProvider->TriggerEvent(GameEvents::SWATMissionComplete);
}

void SWATMissionsSystem::CarArrived()
{
    Announce(OnCarArrived);
}

void SWATMissionsSystem::GetReward()
{
    // Since paying also removes the mission, a second call stops here and pays nothing.
    if (!_currentMission || !_currentMission->IsComplete())
        return;

    _game->AddCurrency(GameParamType::Soft, static_cast<float>(_currentMission->RewardAmount),
                       SoftReceivedPlace::swat_mission);
    _uiFactory->SpawnResourceBubble(GameParamType::Soft, REWARD_ICON_AMOUNT,
                                    _camera->SceneCam().WorldToScreen(_player->Object().Position()));
    // Sent while the mission is still the current one, as it is removed only on the next line.
    _eventProvider->TriggerEvent(AppEventType::Tasks, GameEvents::SendSWATCar);
    RemoveMission();
}

void SWATMissionsSystem::Init()
{
    // Unsubscribing keeps a later game start from creating a second pair of timers.
    GetContainer().Resolve<LevelSystem>().OnGameStart.Remove(this, &SWATMissionsSystem::Init);
    if (_flags->Has(GameFlag::VisitorsUnlocked))
        CreateTimers();
    else
        _flags->FlagChange.Add(this, &SWATMissionsSystem::OnFlagChange);
}

void SWATMissionsSystem::OnFlagChange(GameFlag flag, bool)
{
    if (flag != GameFlag::VisitorsUnlocked)
        return;

    _flags->FlagChange.Remove(this, &SWATMissionsSystem::OnFlagChange);
    CreateTimers();
}

void SWATMissionsSystem::CreateTimers()
{
    const SWATMissionSettings& config = _balance->SwatMissionSettings;
    _missionStartProgress = &_progresses->CreateProgress(*this, GameParamType::Timer, config.MissionInterval, false);
    _missionStartProgress->CompletedEvent.Add(this, &SWATMissionsSystem::MissionCreate);

    _missionTimeProgress =
        &_progresses->CreateProgress(*this, GameParamType::RewardTime, config.MissionTime, false).Pause();
    _missionTimeProgress->UpdatedEvent.Add(this, &SWATMissionsSystem::MissionTimerUpdate);
    _missionTimeProgress->CompletedEvent.Add(this, &SWATMissionsSystem::MissionTimeIsOut);
}

void SWATMissionsSystem::MissionCreate()
{
    const SWATMissionSettings& config = _balance->SwatMissionSettings;
    _currentMission = std::make_shared<SWATMissionData>();
    _currentMission->Name = _random->RandomValue(TITLES);
    for (const GameParamType type : SWATMissionsSystem::RESOURCES)
    {
        const int amount = _random->Range(config.MinResourceAmount, config.MaxResourceAmount + 1);
        _currentMission->Resources.push_back(std::make_shared<RequireProgressItem>(type, amount));
    }

    const auto reward = static_cast<float>(_random->Range(config.MinRewardAmount, config.MaxRewardAmount + 1));
    // The boost is applied once, at creation, so a later change of it leaves this reward alone.
    // Fractions are dropped: 125 with a boost of 1.25 gives 156.
    _currentMission->RewardAmount = TruncateToInt(reward * _boosts->GetBoostValue(GameParamType::BoostIncome));
    _currentMission->Timer = _missionTimeProgress;

    Announce(MissionCreated);
    // Wound back and held here, so that a full interval passes after the mission is removed.
    _missionStartProgress->Reset().Pause();
    _missionTimeProgress->Play();
}

void SWATMissionsSystem::MissionTimerUpdate()
{
    // Whole seconds, never below zero: 65.9 left becomes 65 and reads "01m:05s".
    const int seconds = std::max(TruncateToInt(_missionTimeProgress->LeftValue()), 0);
    MissionTimeUpdate.Raise(fmt::format("{0:02}m:{1:02}s", seconds / 60, seconds % 60));
}

void SWATMissionsSystem::MissionTimeIsOut()
{
    Announce(MissionTimeout);
    // Checked after the announcement, because a listener may have ended the mission already. A
    // completed but uncollected mission is paid here rather than lost.
    if (_currentMission && _currentMission->IsComplete())
        GetReward();
    else
        RemoveMission();
}

void SWATMissionsSystem::RemoveMission()
{
    // Has to precede the reset, as Announce raises nothing without a current mission.
    Announce(MissionRemove);
    _currentMission.reset();
    _missionStartProgress->Play();
    _missionTimeProgress->Reset().Pause();
}

void SWATMissionsSystem::Announce(const Event<SWATMissionData&>& event) const
{
    // The copy holds the mission through the event, even if a listener clears the member.
    if (const std::shared_ptr<SWATMissionData> mission = _currentMission)
        event.Raise(*mission);
}

} // namespace cellblock
