/*
 * Puts a saved game back at its place in the tutorial through a single public call, which leads to
 * all the private helpers, the last of them by way of the reward case's event.
 */
#pragma once

#include "engine/container/Injectable.h"
#include "game/core/GameFlag.h"

namespace cellblock
{

class AppEventProvider;
class GameFlags;
class PointsFactory;
class RewardCase;
class RewardFactory;
class SceneData;
class TutorialGuide;
class TutorialScene;
class TutorialSteps;
class TutorialSystem;
struct ProjectSettings;

/// Finds the tutorial's place when the level is played, from the furthest checkpoint among the saved flags.
class TutorialResume final : public Injectable
{
public:
    using Injectable::Injectable;

    void OnPlayLevel();

private:
    void FinishOrSkip();
    void PlayNormalAggression();
    // Acts on TutorialSaveStep8, 15, 16 and 17 only, and leaves the scene alone for the others.
    void RebuildBetweenParts(GameFlag checkpoint);
    void DisableCashierItem();
    void SpawnTutorialRewardCase();
    // Listens to the case that SpawnTutorialRewardCase made, and passes the reward on as a
    // tutorial event.
    void GotReward(RewardCase& rewardCase);

    Inject<TutorialSystem> _tutorial{this};
    Inject<TutorialSteps> _steps{this};
    Inject<TutorialScene> _scene{this};
    Inject<TutorialGuide> _guide{this};
    Inject<ProjectSettings> _projectSettings{this};
    Inject<SceneData> _sceneData{this};
    Inject<GameFlags> _flags{this};
    Inject<PointsFactory> _points{this};
    Inject<RewardFactory> _rewards{this};
    Inject<AppEventProvider> _eventProvider{this};
};

} // namespace cellblock
