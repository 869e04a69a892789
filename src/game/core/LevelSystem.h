#pragma once

#include "engine/base/Event.h"
#include "engine/container/Injectable.h"

namespace cellblock
{

class GameSystem;
class InvokeSystem;
class LevelView;
class ObjectTemplates;
class SceneData;
struct BalanceConfig;
struct ProjectSettings;

/// Loads the level, announces its life cycle and knows which room the player is in.
class LevelSystem final : public Injectable
{
public:
    Event<> OnLoadedLevel;
    Event<> OnPlayLevel;
    Event<> OnDestroyLevel;
    Event<> OnGameStart;

    /// Follows OnLoadedLevel at once.
    Event<> OnAllInited;

    using Injectable::Injectable;

    /// Null while no level is loaded.
    LevelView* CurrentLevel() const { return _currentLevel; }
    int CurrentRoomId() const { return _currentRoomId; }

    void LoadNextLevel();
    void LoadLevel(int id);
    void DestroyLevel();

    /// From here on the current room follows the player.
    void GameStart();
    void PlayLevel();

    /// Announces the level's end and a new start, but keeps its objects.
    void RestartLevel();
    void UpdateCurrentRoom(int roomId) { _currentRoomId = roomId; }

private:
    LevelView* TakePlacedLevel();
    LevelView* InstantiateLevel(int id);

    Inject<ProjectSettings> _projectSettings{this};
    Inject<SceneData> _root{this};
    Inject<ObjectTemplates> _templates{this};
    Inject<BalanceConfig> _balance{this};
    Inject<GameSystem> _game{this};
    Inject<InvokeSystem> _invoke{this};

    LevelView* _currentLevel = nullptr;
    int _currentRoomId = 1;
    int _level = 0;
};

} // namespace cellblock
