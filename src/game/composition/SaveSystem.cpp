#include "game/composition/SaveSystem.h"

#include "engine/base/Log.h"
#include "engine/device/IPreferences.h"
#include "game/core/GameFlags.h"
#include "game/core/GameParamFactory.h"
#include "game/core/GameProgressFactory.h"
#include "game/core/GameSystem.h"
#include "game/core/InvokeSystem.h"
#include "game/core/LoadingSystem.h"
#include "game/core/ProjectSettings.h"
#include "game/progression/UpgradePlayerSystem.h"
#include "game/progression/tasks/TaskSystem.h"
#include "game/stations/base/BasePointView.h"
#include "game/stations/base/PointsFactory.h"
#include "game/ui_framework/UIFactory.h"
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

    std::optional<std::string> problem = _preferences->FlushProblem();
    if (problem && !_saveProblem)
    {
        const std::string message = fmt::format("The game cannot be saved: {}", *problem);
        GetLog().Error(message);
        _uiFactory->SpawnMessage(message);
    }
    _saveProblem = std::move(problem);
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
    std::optional<Snapshot> loaded = ReadNewestWhole();
    const bool isAnyLost = _preferences->SetAsideCount() > 0;
    if (!loaded)
    {
        if (isAnyLost)
            TellWhenPlayBegins("Your saves were damaged: a new game begins");
        return;
    }

    _snapshot = std::move(*loaded);
    if (!IsWorthKeeping())
    {
        _snapshot = {};
        return DeleteSave();
    }
    if (isAnyLost)
        TellWhenPlayBegins("Your last save was damaged: an earlier one is loaded");
    GetLog().Guard([this] { ApplyFlagsAndParams(); });
}

void SaveSystem::LoadPointsData()
{
    const std::optional<std::string> saved = SavedText();
    if (!saved)
        return;

    // The text was checked whole in the first stage, so a failure here is the game's own; the save stays.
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
        GetLog().Error(fmt::format("(0004) Error. Load preview save. {0}", failure.what()));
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
    {
        _preferences->KeepCopy();
        DeleteSave();
    }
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

// Each copy that is no saved game is set aside by the store, which keeps it, and the one before it is tried.
std::optional<Snapshot> SaveSystem::ReadNewestWhole()
{
    for (std::optional<std::string> saved = SavedText(); saved; saved = SavedText())
    {
        try
        {
            return Snapshot::Parse(*saved);
        }
        catch (const std::exception& failure)
        {
            if (!_preferences->FallBack())
            {
                GetLog().Error(fmt::format("(0004) Error. Load preview save. {0}", failure.what()));
                return std::nullopt;
            }
            GetLog().Warning(
                fmt::format("The saved game is damaged, and the copy before it is used: {}", failure.what()));
        }
    }
    return std::nullopt;
}

void SaveSystem::ApplyFlagsAndParams()
{
    for (const GameFlag flag : _snapshot.Flags)
        _gameFlags->Set(flag);
    for (const auto& [type, value] : _snapshot.Params)
    {
        if (GameParam* param = _params->GetParam<GameSystem>(type))
            param->SetValue(value);
    }
}

// Said once the loading window has gone, where the player can read it.
void SaveSystem::TellWhenPlayBegins(std::string message)
{
    _messageAtPlay = std::move(message);
    _loading->OnLoadedGame.AddOnce(this, &SaveSystem::OnLoadedGame);
}

void SaveSystem::OnLoadedGame()
{
    constexpr float WINDOW_CLOSE_TIME = 1;
    _loading->OnLoadedGame.Remove(this, &SaveSystem::OnLoadedGame);
    _invoke->StartInvoke({this, [this] { _uiFactory->SpawnMessage(_messageAtPlay); }}, WINDOW_CLOSE_TIME);
}

} // namespace cellblock
