/*
 * Swaps levels and raises the life-cycle events around them. LoadLevel destroys the current level,
 * takes or creates the next one, activates it and announces it. GameStart then connects the room
 * listeners, which DestroyLevel disconnects.
 */
#include "game/core/LevelSystem.h"

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "game/core/GameSystem.h"
#include "game/core/InvokeSystem.h"
#include "game/core/LevelView.h"
#include "game/core/ObjectTemplates.h"
#include "game/core/ProjectSettings.h"
#include "game/core/RoomEnterListener.h"
#include "game/core/SceneData.h"
#include "game/core/balance/BalanceConfig.h"

#include <fmt/format.h>

#include <algorithm>

namespace cellblock
{

void LevelSystem::LoadNextLevel()
{
    if (_projectSettings->DevBuild)
        return LoadLevel(1);

    _level = _game->Level();
    LoadLevel(_level);
}

void LevelSystem::LoadLevel(int id)
{
    if (_currentLevel)
        DestroyLevel();

    // The cap keeps the last level in use: with MaxLevels at 5, a stored level of 8 loads level 5.
    if (!_projectSettings->DevBuild)
        _currentLevel = InstantiateLevel(std::min(_balance->MaxLevels, _level));
    else if (LevelView* placed = TakePlacedLevel())
        _currentLevel = placed;
    else
        _currentLevel = InstantiateLevel(id);

    if (!_currentLevel)
        return GetLog().Warning(fmt::format("(0001) Level with index {0} not found", id));

    _root->AdoptLevel(*_currentLevel);
    _currentLevel->Object().SetActive(true);
    // Handlers find the level already adopted, active and returned by CurrentLevel.
    OnLoadedLevel.Raise();
    OnAllInited.Raise();
}

void LevelSystem::DestroyLevel()
{
    if (!_currentLevel)
        return;

    for (RoomEnterListener* listener : _currentLevel->RoomEnterListeners())
        listener->RoomChangeEvent.Remove(this, &LevelSystem::UpdateCurrentRoom);
    // Handlers can still reach the old level here, as the pointer is cleared only at the end.
    OnDestroyLevel.Raise();
    // Comes after the event, so that delayed calls started by its handlers are dropped too. The
    // external call stays.
    _invoke->Clear();
    GetContainer().Unbind<LevelView>();

    // It lasts until the end of the frame, and must not be taken for a placed level meanwhile.
    Scene& scene = GetEngine().GetScene();
    _currentLevel->Object().SetParent(scene.Root());
    scene.Destroy(_currentLevel->Object());
    _currentLevel = nullptr;
}

void LevelSystem::GameStart()
{
    OnGameStart.Raise();
    // The event goes out even without a level; only the listeners need one.
    if (!_currentLevel)
        return;
    for (RoomEnterListener* listener : _currentLevel->RoomEnterListeners())
        listener->RoomChangeEvent.AddOnce(this, &LevelSystem::UpdateCurrentRoom);
}

void LevelSystem::PlayLevel()
{
    OnPlayLevel.Raise();
}

void LevelSystem::RestartLevel()
{
    OnDestroyLevel.Raise();
    _invoke->Clear();
    OnLoadedLevel.Raise();
}

LevelView* LevelSystem::TakePlacedLevel()
{
    // Inactive objects are searched too, since LoadLevel activates the level only after it has
    // been picked.
    auto* level = _root->Object().GetComponentInChildren<LevelView>(Search::WithInactive);
    // DestroyLevel undoes this binding.
    if (level)
        GetContainer().BindInstance(*level);
    return level;
}

LevelView* LevelSystem::InstantiateLevel(int id)
{
    const ObjectDef* definition = _templates->FindLevel(id);
    // Null for an unknown id, which LoadLevel turns into a warning.
    return definition ? GetEngine().GetScene().Instantiate(*definition, _root->Object()).GetComponent<LevelView>()
                      : nullptr;
}

} // namespace cellblock
