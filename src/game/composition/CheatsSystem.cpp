/*
 * Maps keys to developer actions and runs them from Tick. FrameLoop skips Tick while GamePaused
 * holds, so the keys are dead then, but they still work when Pause has set TimeScale to zero. The
 * time keys write the engine's clock directly, while the others hand over to the injected systems.
 */
#include "game/composition/CheatsSystem.h"

#include "engine/Engine.h"
#include "game/core/GameFlags.h"
#include "game/core/GameSystem.h"
#include "game/core/ProjectSettings.h"
#include "game/core/SceneData.h"
#include "game/progression/BoostSystem.h"
#include "game/progression/GameCamera.h"
#include "game/progression/tasks/TaskSystem.h"
#include "game/progression/tutorial/TutorialScene.h"
#include "game/progression/tutorial/TutorialSystem.h"
#include "game/stations/arrivals/PrisonerSpawnPoint.h"
#include "game/units/UnitFactory.h"

namespace cellblock
{

namespace
{

constexpr float SOFT_AMOUNT = 100'000;
constexpr int EXP_AMOUNT = 10;
constexpr float LOOK_TIME = 1.5f;

} // namespace

void CheatsSystem::Tick(float)
{
    // The keys are tested independently, so two pressed in one frame both act, in the order of
    // this table.
    static constexpr std::pair<std::string_view, void (CheatsSystem::*)()> KEYS[] = {
        {"P", &CheatsSystem::Pause},
        {"F11", &CheatsSystem::RunFast},
        {"F12", &CheatsSystem::RunVeryFast},
        {"S", &CheatsSystem::AddSoft},
        {"Z", &CheatsSystem::MoveCamera},
        {"X", &CheatsSystem::CanSpawnPrisoner1},
        {"1", &CheatsSystem::OfferSpeedBoost},
        {"C", &CheatsSystem::ChangeSpawnValue},
        {"N", &CheatsSystem::NextTutorialStep},
        {"W", &CheatsSystem::SpawnPolicemanWarden},
        {"T", &CheatsSystem::CompleteTask},
        {"E", &CheatsSystem::AddExp},
    };

    if (!_projectSettings->DevBuild)
        return;
    for (const auto& [key, cheat] : KEYS)
    {
        if (GetEngine().GetInput().WasKeyPressed(key))
            (this->*cheat)();
    }
}

void CheatsSystem::AddSoft()
{
    // Checked here as well, because ICheats makes this callable without going through Tick.
    if (_projectSettings->DevBuild)
        _game->AddCurrency(GameParamType::Soft, SOFT_AMOUNT);
}

void CheatsSystem::Pause()
{
    float& scale = GetEngine().GetClock().TimeScale;
    // From fast running at 10 the first press gives 0 and the next gives 1, not 10.
    scale = scale >= 1 ? 0 : 1;
}

void CheatsSystem::CheckTimeScale(float value)
{
    float& scale = GetEngine().GetClock().TimeScale;
    // Either fast key returns to 1 from anything above it: F12 during F11's factor of 3 gives 1,
    // not 10. From a pause it goes straight to fast running.
    scale = scale > 1 ? 1 : value;
}

void CheatsSystem::MoveCamera()
{
    if (const CustomTutorialTarget* seats = _tutorialScene->FindActive(TutorialTarget::PrisonerSeatPoint))
        _camera->TutorialMoveTo(seats->Object(), LOOK_TIME);
}

void CheatsSystem::CanSpawnPrisoner1()
{
    _flags->Set(GameFlag::CanSpawnPrisoner1);
}

void CheatsSystem::OfferSpeedBoost()
{
    _flags->RemoveFlag(GameFlag::FreeBoostSpeed);
    _boostSystem->AddTutorialBoost(AdPlacement::BoostSpeedUp);
    // Looked up after AddTutorialBoost, so that a boost added by this call can be found.
    if (Boost* boost = _boostSystem->GetAdBoost(AdPlacement::BoostSpeedUp))
        boost->SetReady();
}

void CheatsSystem::ChangeSpawnValue()
{
    if (PrisonerSpawnPoint* spawner = _sceneData->SpawnPoint())
        spawner->ChangeProgressValue();
}

void CheatsSystem::NextTutorialStep()
{
    _tutorialSystem->OnStepFinished();
}

void CheatsSystem::SpawnPolicemanWarden()
{
    _units->SpawnAIPoliceman(UnitType::AIPolicemanWarden);
}

void CheatsSystem::CompleteTask()
{
    if (GameTask* task = _taskSystem->GetTaskForUI())
        task->Complete();
}

void CheatsSystem::AddExp()
{
    _game->AddExp(EXP_AMOUNT);
}

} // namespace cellblock
