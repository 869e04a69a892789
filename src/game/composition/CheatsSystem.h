/*
 * Declares the developer cheats both as a system that is ticked and as an ICheats that other code
 * may call, with the systems they act on injected.
 */
#pragma once

#include "engine/container/Injectable.h"
#include "game/core/ICheats.h"
#include "game/core/ITickableSystem.h"

namespace cellblock
{

class BoostSystem;
class GameCamera;
class GameFlags;
class GameSystem;
class SceneData;
class TaskSystem;
class TutorialScene;
class TutorialSystem;
class UnitFactory;
struct ProjectSettings;

/// The developer's keys. They act only when DevBuild is set, and one whose target is missing does nothing.
class CheatsSystem final : public Injectable, public ITickableSystem, public ICheats
{
public:
    using Injectable::Injectable;

    void Tick(float deltaTime) override;
    // Can be reached without a key press, unlike the private actions.
    void AddSoft() override;

private:
    void Pause();
    void RunFast() { CheckTimeScale(3); }
    void RunVeryFast() { CheckTimeScale(10); }
    // The value counts from a scale of 1 or less; above 1 it is ignored and time returns to
    // normal.
    void CheckTimeScale(float value);
    void MoveCamera();
    void CanSpawnPrisoner1();
    void OfferSpeedBoost();
    void ChangeSpawnValue();
    void NextTutorialStep();
    void SpawnPolicemanWarden();
    void CompleteTask();
    void AddExp();

    Inject<ProjectSettings> _projectSettings{this};
    Inject<GameSystem> _game{this};
    Inject<UnitFactory> _units{this};
    Inject<GameCamera> _camera{this};
    Inject<SceneData> _sceneData{this};
    Inject<GameFlags> _flags{this};
    Inject<BoostSystem> _boostSystem{this};
    Inject<TutorialSystem> _tutorialSystem{this};
    Inject<TutorialScene> _tutorialScene{this};
    Inject<TaskSystem> _taskSystem{this};
};

} // namespace cellblock
