/*
 * Brings up a running game in the constructor, in a fixed order: configs, optional content check,
 * scene, installers, waking, loading, frame loop. Later steps use what earlier ones put into the
 * container, so they cannot be swapped freely. The other methods pass requests on to systems that
 * they fetch from there.
 */
#include "game/composition/Game.h"

#include "engine/data/Content.h"
#include "engine/scene/ObjectDef.h"
#include "engine/scene/Scene.h"
#include "game/composition/FrameLoop.h"
#include "game/composition/GameComponents.h"
#include "game/composition/GameConfigs.h"
#include "game/composition/GameInstaller.h"
#include "game/composition/LoaderSteps.h"
#include "game/composition/ProjectInstaller.h"
#include "game/composition/SaveSystem.h"
#include "game/composition/check/ContentCheck.h"
#include "game/core/GameSystem.h"
#include "game/services/publisher/CorvaneIntegration.h"

namespace cellblock
{

Game::Game(Content& content, const Devices& devices, const GameOptions& options) : _engine(content, options.Setup)
{
    _engine.GetLog().PrintFrom = options.PrintFrom;

    GameConfigs configs(content);
    // The option can switch DevBuild on, but not off when the settings have it.
    configs.Settings.DevBuild |= options.DevBuild;
    // A ContentError leaves the constructor here, before the game's own scene is built.
    if (options.CheckContent)
        CheckContent(content, configs);

    Container& container = _engine.GetContainer();
    Scene& scene = _engine.GetScene();
    RegisterGameComponents(scene.Types());
    if (options.Prepare)
        options.Prepare(container);

    // The scene's components are bound while they are dormant, and wake when all that they need exists.
    SceneObject& root = scene.Build(content.Load<ObjectDef>("game"), scene.Root());
    InstallProject(container, devices, configs, options.DataFolder);
    InstallGame(container, root);
    scene.Awaken(root);

    StartLoading(container);
    // Comes after the installers because Start fixes the list of systems that are ticked.
    Get<FrameLoop>().Start();
}

void Game::SetInBackground(bool isInBackground)
{
    Get<CorvaneIntegration>().OnApplicationPause(isInBackground);
}

void Game::SaveNow()
{
    Get<SaveSystem>().SaveNow();
}

bool Game::IsPlaying()
{
    return !Get<GameSystem>().GamePaused();
}

} // namespace cellblock
