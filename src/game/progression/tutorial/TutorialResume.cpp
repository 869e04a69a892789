/*
 * Decides where the tutorial goes on when a level is played. A finished or skipped tutorial gets
 * its closing flags at once; otherwise the table of resume points is searched for the first
 * checkpoint that is saved. The scene is then rebuilt if no step will do it, and the tutorial
 * system is told which part and step to load. Without any checkpoint it starts at part 1, step 1.
 */
#include "game/progression/tutorial/TutorialResume.h"

#include "game/core/AppEventProvider.h"
#include "game/core/GameFlags.h"
#include "game/core/ProjectSettings.h"
#include "game/core/SceneData.h"
#include "game/progression/tutorial/TutorialGuide.h"
#include "game/progression/tutorial/TutorialScene.h"
#include "game/progression/tutorial/TutorialSteps.h"
#include "game/progression/tutorial/TutorialSystem.h"
#include "game/stations/arrivals/PrisonerSpawnPoint.h"
#include "game/stations/base/PointsFactory.h"
#include "game/stations/registers/CashRegisterPoint.h"
#include "game/stations/rewards/RewardCase.h"
#include "game/stations/rewards/RewardFactory.h"
#include "game/units/prisoners/AggressiveView.h"
#include "game/windows/upgrades/UpgradeItemUI.h"
#include "game/windows/upgrades/UpgradePoliceWindow.h"

namespace cellblock
{

namespace
{

using enum GameFlag;

// Ties a checkpoint to the part and step that are loaded when it is the furthest one saved.
struct ResumePoint
{
    GameFlag Checkpoint;

    /// 0 where no part runs, because a task will start the next one.
    int Part = 0;
    int Step = 0;
};

/// The furthest first.
constexpr ResumePoint RESUME_POINTS[] = {
    {TutorialSaveStep18, 8, 1}, {TutorialSaveStep14, 7, 14}, {TutorialSaveStep13, 7, 11}, {TutorialSaveStep12, 7, 9},
    {TutorialSaveStep11, 7, 6}, {TutorialSaveStep10, 7, 5},  {TutorialSaveStep9, 7, 4},   {TutorialSaveStep17, 7, 1},
    {TutorialSaveStep8},        {TutorialSaveStep7, 6, 1},   {TutorialSaveStep16},        {TutorialSaveStep6, 5, 1},
    {TutorialSaveStep5, 4, 2},  {TutorialSaveStep4, 3, 3},   {TutorialSaveStep3, 3, 2},   {TutorialSaveStep15},
    {TutorialSaveStep2, 1, 7},  {TutorialSaveStep1, 1, 5},
};

} // namespace

void TutorialResume::OnPlayLevel()
{
    if (_projectSettings->SkipTutorial || _flags->Has(TutorialFinished))
        return FinishOrSkip();
    // Asked apart from the table, because it also holds when a later checkpoint is the one
    // resumed.
    if (_flags->Has(TutorialSaveStep7))
        PlayNormalAggression();

    // Reached checkpoints can stay saved side by side, so the order of the table decides and not
    // the numbers in the names. With steps 1, 2, 15 and 3 saved, TutorialSaveStep3 comes first and
    // part 3, step 2 is loaded.
    for (const auto& [checkpoint, part, step] : RESUME_POINTS)
    {
        if (!_flags->Has(checkpoint))
            continue;

        RebuildBetweenParts(checkpoint);
        if (part > 0)
            _tutorial->LoadTutorialSaves(part, step);
        // Only the first match counts; going on would load earlier steps over it.
        return;
    }
    _tutorial->LoadTutorialSaves(1, 1);
}

void TutorialResume::FinishOrSkip()
{
    for (const GameFlag flag : {ContinueGame, CanSpawnPrisoner1, TutorialFinished, NormalPrisonerSpawn,
                                OpenedUpgradeWindow, ShowEntry, FreeBoost})
        _flags->Set(flag);
    if (_flags->Has(Room3Tutorial))
        _flags->Set(Room3TutorialFinished);

    if (PrisonerSpawnPoint* spawner = _sceneData->SpawnPoint())
        spawner->ChangeProgressValue();
    PlayNormalAggression();
    _tutorial->SetIsPlaying(false);
}

void TutorialResume::PlayNormalAggression()
{
    _sceneData->AggressiveView1()->Init();
    _sceneData->AggressiveView1()->PlayNormalAggressive();
}

// At the other checkpoints, the step that runs next rebuilds the scene itself.
void TutorialResume::RebuildBetweenParts(GameFlag checkpoint)
{
    switch (checkpoint)
    {
    case TutorialSaveStep8:
    case TutorialSaveStep17:
        // The caller has just found this flag, so Restore does rebuild here.
        _scene->Restore(checkpoint);
        DisableCashierItem();
        break;
    case TutorialSaveStep16:
        _scene->Restore(checkpoint);
        _steps->SeatAngryPrisoner();
        break;
    case TutorialSaveStep15:
        _scene->Restore(checkpoint);
        SpawnTutorialRewardCase();
        break;
    default:
        break;
    }
}

// The cashier row waits for its own step, and nothing of the window is greyed out meanwhile.
void TutorialResume::DisableCashierItem()
{
    // TutorialSaveStep17 also loads part 7, step 1 afterwards, so this has to be done before any
    // step runs.
    UpgradePoliceWindow* window = _guide->UpgradeWindow();
    if (!window)
        return;

    window->ShowCashier(false, 1);
    window->EnableFadePanel(false);
    for (UpgradeItemUI* row : window->GetRoom1UpgradeItems())
        row->EnableFade(false);
}

void TutorialResume::SpawnTutorialRewardCase()
{
    const CashRegisterPoint* cashRegister = _points->GetCashierPointById(0);
    // Nothing is spawned without a desk, or once FreeRewardedCase is set.
    if (!cashRegister || _flags->Has(FreeRewardedCase))
        return;

    // SpawnCase may give no case, and then there is nothing to listen to.
    if (RewardCase* rewardCase = _rewards->SpawnCase(*cashRegister, cashRegister->Object().Position(),
                                                     cashRegister->RewardCasePoint().Position()))
        rewardCase->OnGetReward.Add(this, &TutorialResume::GotReward);
}

void TutorialResume::GotReward(RewardCase& rewardCase)
{
    // Stops listening first, so that a case reports its reward once.
    rewardCase.OnGetReward.Remove(this, &TutorialResume::GotReward);
    // The event is named in full because GameFlag, whose names are open in this file, has a
    // GotRewardCase too.
    _eventProvider->TriggerEvent(AppEventType::Tutorial, GameEvents::GotRewardCase);
}

} // namespace cellblock
