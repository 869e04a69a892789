#pragma once

#include "engine/container/Injectable.h"
#include "engine/device/IPreferences.h"
#include "game/composition/Snapshot.h"
#include "game/core/GameProgress.h"
#include "game/core/save/ISaveSystem.h"

#include <optional>
#include <string>
#include <string_view>

namespace cellblock
{

class AIPoliceSystem;
class GameFlags;
class GameParamFactory;
class GameProgressFactory;
class GameSystem;
class IPreferences;
class InvokeSystem;
class LoadingSystem;
class PointsFactory;
class PrettyPrint;
class TaskSystem;
class UIFactory;
class UpgradePlayerSystem;
struct BalanceConfig;
struct ProjectSettings;

/// Writes the game to the preferences every few seconds of play, and restores it in three stages: flags and parameters
/// during loading, then stations and upgrades, then tasks. The text is read and checked whole before any of it is used;
/// one that cannot be used gives way to the newest older copy that can. The player hears of a save that is lost, and
/// sees a notice while saving fails, until it works again.
class SaveSystem final : public Injectable, public ISaveSystem, public IGameProgress
{
public:
    static constexpr const char* KEY = "snapshot";

    using Injectable::Injectable;

    void Init();
    void Save() override;

    /// Saves at once if the game is in play, as the autosave would; before play there is nothing whole to keep.
    /// For the host, when the game is closed or goes to the background.
    void SaveNow();

    /// What the player must hear if the game ends now, while saving fails: that its last moments are lost. Nothing
    /// while saving works.
    std::optional<std::string> UnsavedWarning() const;

    /// The game as it would be saved now.
    Snapshot SaveData() const;

    void Load();
    void LoadPointsData() override;
    void LoadTasksData() override;

    /// Wipes the whole store.
    void DeleteSave();

private:
    /// Fills in the game as it is now, over what the snapshot held, keeping its lists' room.
    void FillIn(Snapshot& snapshot) const;
    bool HasSave();
    std::optional<std::string> SavedText();
    bool IsWorthKeeping(const Snapshot& snapshot) const;
    Snapshot Read(std::string_view text) const;
    bool IsAnyOlderWorthKeeping() const;
    std::optional<Snapshot> ReadNewestUsable();
    std::string Localized(std::string_view token, std::string_view reason) const;
    std::string Localized(const FlushFailure& failure) const;
    static std::string LoadFailure(std::string_view reason);
    void ApplyFlagsAndParams();
    void TellWhenPlayBegins(std::string message);
    void OnLoadedGame();

    Inject<ProjectSettings> _projectSettings{this};
    Inject<BalanceConfig> _balance{this};
    Inject<IPreferences> _preferences{this};
    Inject<GameSystem> _game{this};
    Inject<GameParamFactory> _params{this};
    Inject<GameProgressFactory> _progress{this};
    Inject<PointsFactory> _pointsFactory{this};
    Inject<GameFlags> _gameFlags{this};
    Inject<AIPoliceSystem> _aiPoliceSystem{this};
    Inject<UpgradePlayerSystem> _upgradePlayerSystem{this};
    Inject<TaskSystem> _tasks{this};
    Inject<UIFactory> _uiFactory{this};
    Inject<PrettyPrint> _print{this};
    Inject<LoadingSystem> _loading{this};
    Inject<InvokeSystem> _invoke{this};

    /// What was loaded; empty for a new game.
    Snapshot _snapshot;

    /// What the autosave wrote last, kept so that the next one reuses its room.
    Snapshot _saving;
    std::string _savingText;
    std::string _savingSection;

    /// Why saving fails, while the player is shown it.
    std::optional<FlushFailure> _saveProblem;

    /// The token of what the player is told once play begins.
    std::string _messageAtPlay;
};

} // namespace cellblock
