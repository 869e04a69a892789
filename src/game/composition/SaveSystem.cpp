#include "game/composition/SaveSystem.h"

#include "engine/base/Log.h"
#include "engine/device/IPreferences.h"
#include "game/core/GameFlags.h"
#include "game/core/GameParamFactory.h"
#include "game/core/GameProgressFactory.h"
#include "game/core/GameSystem.h"
#include "game/core/ProjectSettings.h"
#include "game/progression/UpgradePlayerSystem.h"
#include "game/progression/tasks/TaskSystem.h"
#include "game/stations/base/BasePointView.h"
#include "game/stations/base/PointsFactory.h"
#include "game/units/staff/AIPoliceSystem.h"

#include <fmt/format.h>

#include <algorithm>

namespace cellblock
{

namespace
{

constexpr float AUTOSAVE_DELAY = 3;

bool ShowsProgress(GameFlag flag)
{
    return flag == GameFlag::TutorialFinished ||
           (flag >= GameFlag::TutorialSaveStep1 && flag <= GameFlag::TutorialSaveStep14);
}

} // namespace

void SaveSystem::Init()
{
    _progress->CreateProgress(*this, GameParamType::Timer, AUTOSAVE_DELAY).CompletedEvent.Add(this, &SaveSystem::Save);
}

void SaveSystem::Save()
{
    _preferences->SetString(KEY, SaveData().ToText());
    _preferences->Flush();
}

void SaveSystem::SaveNow()
{
    if (!_game->GamePaused())
        Save();
}

Snapshot SaveSystem::SaveData() const
{
    Snapshot snapshot;
    for (const GameParam* param : _params->GetSavedParams<GameSystem>())
        snapshot.Params.push_back({param->Type(), param->Value()});
    snapshot.Points.reserve(_pointsFactory->GetPoints().size());
    for (const BasePointView* point : _pointsFactory->GetPoints())
        snapshot.Points.push_back({point->Region(), point->ID(), point->Level(), point->IsBought(), point->Type(),
                                   point->GetRemainingMoney()});
    snapshot.Flags = _gameFlags->GetAllFlags();
    snapshot.PoliceUpgrades = _aiPoliceSystem->UpgradableParams();
    snapshot.PlayerUpgrades = _upgradePlayerSystem->UpgradableParams();

    // A task counts as finished from its payment on, or a restart would pay it again.
    snapshot.LastTaskId = _tasks->LastTaskId() - static_cast<int>(_tasks->Tasks().size());
    for (const auto& task : _tasks->Tasks())
        snapshot.Tasks.push_back({task->ID(), task->CurrentCount(), task->IsFinished() || task->IsClaimed()});
    return snapshot;
}

void SaveSystem::Load()
{
    const std::optional<std::string> saved = SavedText();
    if (!saved)
        return;

    try
    {
        _snapshot = Snapshot::Parse(*saved);
        if (!IsWorthKeeping())
        {
            _snapshot = {};
            return DeleteSave();
        }

        for (const GameFlag flag : _snapshot.Flags)
            _gameFlags->Set(flag);
        for (const auto& [type, value] : _snapshot.Params)
        {
            if (GameParam* param = _params->GetParam<GameSystem>(type))
                param->SetValue(value);
        }
    }
    catch (const std::exception& failure)
    {
        GiveUp(failure);
    }
}

void SaveSystem::LoadPointsData()
{
    const std::optional<std::string> saved = SavedText();
    if (!saved)
        return;

    try
    {
        const Snapshot stored = Snapshot::Parse(*saved);
        for (const PointData& data : stored.Points)
        {
            if (BasePointView* point = _pointsFactory->GetPoint(data.Id, data.Type, data.Region))
                point->LoadSave(data);
        }
        _aiPoliceSystem->LoadSave(stored.PoliceUpgrades);
        _upgradePlayerSystem->LoadSave(stored.PlayerUpgrades);
    }
    catch (const std::exception& failure)
    {
        GiveUp(failure);
    }
}

void SaveSystem::LoadTasksData()
{
    _tasks->LoadFromSave(_snapshot.LastTaskId, _snapshot.Tasks);
}

void SaveSystem::DeleteSave()
{
    _preferences->DeleteAll();
    _preferences->Flush();
}

bool SaveSystem::HasSave()
{
    if (_projectSettings->ClearSaves && _preferences->HasKey(KEY))
        DeleteSave();
    return _preferences->HasKey(KEY);
}

std::optional<std::string> SaveSystem::SavedText()
{
    return HasSave() ? _preferences->GetString(KEY) : std::nullopt;
}

// The tutorial cannot resume before its first checkpoint, so such a game starts afresh.
bool SaveSystem::IsWorthKeeping() const
{
    return _projectSettings->SkipTutorial || std::ranges::any_of(_snapshot.Flags, ShowsProgress);
}

void SaveSystem::GiveUp(const std::exception& failure)
{
    GetLog().Error(fmt::format("(0004) Error. Load preview save. {0}", failure.what()));
    _preferences->KeepCopy();
    DeleteSave();
}

} // namespace cellblock
