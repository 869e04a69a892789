/*
 * Gathers the state of the running game into a Snapshot, writes it as text under one key of the
 * preferences, and brings it back at the next start. Loading has stages: Load picks the newest
 * usable copy and applies flags and parameters, then LoadPointsData and LoadTasksData restore the
 * rest. Load must come first, because it settles which copy counts and fills the snapshot that the
 * tasks are read from. Failures while saving are shown to the player as a notice that stays until
 * a save succeeds.
 */
#include "game/composition/SaveSystem.h"

#include "engine/base/Log.h"
#include "engine/device/IPreferences.h"
#include "game/core/GameFlags.h"
#include "game/core/GameParamFactory.h"
#include "game/core/GameProgressFactory.h"
#include "game/core/GameSystem.h"
#include "game/core/InvokeSystem.h"
#include "game/core/LoadingSystem.h"
#include "game/core/PrettyPrint.h"
#include "game/core/ProjectSettings.h"
#include "game/core/balance/BalanceConfig.h"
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

// Compares by position in the enum, so the values from TutorialSaveStep1 to TutorialSaveStep14
// must stay together, and a flag inserted between them would count as progress.
bool ShowsProgress(GameFlag flag)
{
    return flag == GameFlag::TutorialFinished ||
           (flag >= GameFlag::TutorialSaveStep1 && flag <= GameFlag::TutorialSaveStep14);
}

} // namespace

// The autosave hangs on a timer progress, whose completion calls Save.
void SaveSystem::Init()
{
    _progress->CreateProgress(*this, GameParamType::Timer, AUTOSAVE_DELAY).CompletedEvent.Add(this, &SaveSystem::Save);
}

// Writes the current state and keeps track of whether writing works. The player hears of a problem
// when it first appears or changes, not at each autosave. If saves fail with A, A and B and then
// succeed, A is logged and shown, the second A is silent, B is shown without a log entry, and the
// success hides the notice.
void SaveSystem::Save()
{
    // The snapshot and the text are members, so their memory is used again by the next save.
    FillIn(_saving);
    _saving.WriteText(_savingText, _savingSection);
    _preferences->SetString(KEY, _savingText);
    _preferences->Flush();

    std::optional<FlushFailure> problem = _preferences->FlushProblem();
    if (problem && problem != _saveProblem)
    {
        const std::string message = Localized("SAVE_FAILS", Localized(*problem));
        if (!_saveProblem)
            GetLog().Error(message);
        _uiFactory->ShowNotice(message);
    }
    else if (!problem && _saveProblem)
    {
        _uiFactory->HideNotice();
    }
    // Replaced last, since the comparisons above need the result of the save before this one.
    _saveProblem = std::move(problem);
}

// Empty if the last save was written without a problem, or if none has been tried yet.
std::optional<std::string> SaveSystem::UnsavedWarning() const
{
    return _saveProblem ? std::optional(Localized("SAVE_LOST_ON_CLOSE", Localized(*_saveProblem))) : std::nullopt;
}

void SaveSystem::SaveNow()
{
    if (!_game->GamePaused())
        Save();
}

Snapshot SaveSystem::SaveData() const
{
    Snapshot snapshot;
    FillIn(snapshot);
    return snapshot;
}

// Fills a snapshot that may hold an earlier state, so each list is cleared or replaced. The stored
// task id is the last one less the number of current tasks: with a last id of 12 and 3 tasks it is
// 9, and the tasks themselves are stored beside it.
void SaveSystem::FillIn(Snapshot& snapshot) const
{
    snapshot.Params.clear();
    for (const GameParam* param : _params->SavedParams())
    {
        // Loading looks parameters up under GameSystem only, so those of other owners are left
        // out.
        if (dynamic_cast<const GameSystem*>(param->Owner()))
            snapshot.Params.push_back({param->Type(), param->Value()});
    }
    snapshot.Points.clear();
    snapshot.Points.reserve(_pointsFactory->GetPoints().size());
    for (const BasePointView* point : _pointsFactory->GetPoints())
        snapshot.Points.push_back({point->Region(), point->ID(), point->Level(), point->IsBought(), point->Type(),
                                   point->GetRemainingMoney()});
    snapshot.Flags = _gameFlags->GetAllFlags();
    snapshot.PoliceUpgrades = _aiPoliceSystem->UpgradableParams();
    snapshot.PlayerUpgrades = _upgradePlayerSystem->UpgradableParams();

    // A task counts as finished from its payment on, or a restart would pay it again.
    snapshot.LastTaskId = _tasks->LastTaskId() - static_cast<int>(_tasks->Tasks().size());
    snapshot.Tasks.clear();
    for (const auto& task : _tasks->Tasks())
        snapshot.Tasks.push_back({task->ID(), task->CurrentCount(), task->IsFinished() || task->IsClaimed()});
}

// The first stage of loading. If no copy is usable, the game starts as new, and the player is told
// only if damaged copies were the reason.
void SaveSystem::Load()
{
    std::optional<Snapshot> loaded = ReadNewestUsable();
    // Read after ReadNewestUsable, which may itself set copies aside.
    const bool isAnyLost = _preferences->SetAsideCount() > 0;
    if (!loaded)
    {
        if (isAnyLost)
            TellWhenPlayBegins("SAVES_DAMAGED_NEW_GAME");
        return;
    }

    _snapshot = std::move(*loaded);
    if (isAnyLost)
        TellWhenPlayBegins("SAVE_DAMAGED_EARLIER_LOADED");
    // A failure is logged and not passed on, so loading continues with what was applied before it.
    try
    {
        ApplyFlagsAndParams();
    }
    catch (const std::exception& failure)
    {
        GetLog().Error(LoadFailure(failure.what()));
    }
}

// A later stage, which parses the stored text again and hands each point its own data. It needs
// the points to exist already.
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
            // A stored point that the factory does not know is skipped, and the others still load.
            if (BasePointView* point = _pointsFactory->GetPoint(data.Id, data.Type, data.Region))
                point->LoadSave(data);
        }
        _aiPoliceSystem->LoadSave(stored.PoliceUpgrades);
        _upgradePlayerSystem->LoadSave(stored.PlayerUpgrades);
    }
    catch (const std::exception& failure)
    {
        GetLog().Error(LoadFailure(failure.what()));
    }
}

// Uses what Load left in the snapshot; without a usable save that is an empty one.
void SaveSystem::LoadTasksData()
{
    _tasks->LoadFromSave(_snapshot.LastTaskId, _snapshot.Tasks);
}

// Empties the whole store and not just the saved game, so the record of the closed privacy policy
// goes as well.
void SaveSystem::DeleteSave()
{
    _preferences->DeleteAll();
    _preferences->Flush();
}

// More than a question: if the project asks for cleared saves, a save that exists is wiped by this
// call, and the answer is then no.
bool SaveSystem::HasSave()
{
    if (_projectSettings->ClearSaves && _preferences->HasKey(KEY))
    {
        // Must come before the deletion, or there would be nothing left to copy.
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
bool SaveSystem::IsWorthKeeping(const Snapshot& snapshot) const
{
    return _projectSettings->SkipTutorial || std::ranges::any_of(snapshot.Flags, ShowsProgress);
}

// Throws if the text cannot be parsed or does not fit the balance, so callers treat any exception
// as a damaged copy.
Snapshot SaveSystem::Read(std::string_view text) const
{
    Snapshot snapshot = Snapshot::Parse(text);
    snapshot.Check(*_balance);
    return snapshot;
}

// After a wipe that the project asked for, the older copies are the wiped game, kept only for someone to look into.
bool SaveSystem::IsAnyOlderWorthKeeping() const
{
    if (_projectSettings->ClearSaves)
        return false;
    return std::ranges::any_of(_preferences->OlderValues(KEY), [this](const std::string& text) {
        try
        {
            return IsWorthKeeping(Read(text));
        }
        catch (const std::exception&)
        {
            // An unreadable older copy only counts as not worth keeping, and the search goes on to
            // the next.
            return false;
        }
    });
}

// Each copy that is no saved game, holds what no play can produce, or holds less of a game than an older copy that can
// be used, is set aside by the store, which keeps it, and the one before it is tried. A game from before the first
// checkpoint is wiped only when no older copy holds more, so that no save ever writes over the last copy of a game.
std::optional<Snapshot> SaveSystem::ReadNewestUsable()
{
    // Each round judges the copy that is now the newest. Say the newest is damaged, the second is
    // from before the first checkpoint and the third is good: the first two rounds fall back, and
    // the third returns its snapshot.
    for (;;)
    {
        const std::optional<std::string> saved = SavedText();
        std::optional<Snapshot> snapshot;
        std::string problem;
        bool isDamaged = false;
        try
        {
            if (saved)
                snapshot = Read(*saved);
        }
        catch (const std::exception& failure)
        {
            problem = failure.what();
            isDamaged = true;
        }
        if (snapshot && IsWorthKeeping(*snapshot))
            return snapshot;

        // Nothing is damaged and nothing older is better, so a new game may begin. A damaged copy
        // does not come this way, since it must be set aside and not wiped.
        if (!isDamaged && !IsAnyOlderWorthKeeping())
        {
            // Without a snapshot there was no save, and so nothing to delete.
            if (snapshot)
                DeleteSave();
            return std::nullopt;
        }
        if (!isDamaged)
        {
            problem = snapshot ? "it holds a game from before the first checkpoint, and an older copy holds more"
                               : "it holds no game, and an older copy does";
        }
        // No earlier copy is left to try, so the search ends without a result.
        if (!_preferences->FallBack())
        {
            GetLog().Error(LoadFailure(problem));
            return std::nullopt;
        }
        GetLog().Warning(LoadFailure(problem + "; the copy before it is used"));
    }
}

// Puts the reason in place of the first {0} of the localised text: "Not saved: {0}" with "disk
// full" becomes "Not saved: disk full". A text without the mark stays as it is, and other braces
// in a translation do no harm, as they would in a format call.
std::string SaveSystem::Localized(std::string_view token, std::string_view reason) const
{
    constexpr std::string_view REASON = "{0}";
    std::string text = _print->ToLocalized(token);
    if (const std::size_t at = text.find(REASON); at != std::string::npos)
        text.replace(at, REASON.size(), reason);
    return text;
}

// A failure without a token has no text to look up, so its detail is shown as it is.
std::string SaveSystem::Localized(const FlushFailure& failure) const
{
    return failure.Token.empty() ? failure.Detail : Localized(failure.Token, failure.Detail);
}

std::string SaveSystem::LoadFailure(std::string_view reason)
{
    return fmt::format("(0004) Error. Load preview save. {0}", reason);
}

void SaveSystem::ApplyFlagsAndParams()
{
    for (const GameFlag flag : _snapshot.Flags)
        _gameFlags->Set(flag);
    for (const auto& [type, value] : _snapshot.Params)
    {
        // A parameter that this game does not have is passed over.
        if (GameParam* param = _params->GetParam<GameSystem>(type))
            param->SetValue(value);
    }
}

// Said once the loading window has gone, where the player can read it.
void SaveSystem::TellWhenPlayBegins(std::string message)
{
    // Holds the token and not the finished text, which is looked up when the message is shown.
    _messageAtPlay = std::move(message);
    _loading->OnLoadedGame.AddOnce(this, &SaveSystem::OnLoadedGame);
}

void SaveSystem::OnLoadedGame()
{
    constexpr float WINDOW_CLOSE_TIME = 1;
    // Removed on the first call, so the message is not repeated if a game is loaded again.
    _loading->OnLoadedGame.Remove(this, &SaveSystem::OnLoadedGame);
    _invoke->StartInvoke({this, [this] { _uiFactory->SpawnMessage(_print->ToLocalized(_messageAtPlay)); }},
                         WINDOW_CLOSE_TIME);
}

} // namespace cellblock
