/*
 * Chains the steps through their end events. The front step is started and, when it reports its
 * end, removed; the next one, or the finish after the last, follows by a delayed call.
 */
#include "game/core/LoadingSystem.h"

#include "game/core/BaseComponent.h"
#include "game/core/InvokeSystem.h"

namespace cellblock
{

namespace
{

constexpr float STEP_PAUSE = 0.1f;
constexpr float FINAL_PAUSE = 0.5f;

} // namespace

void LoadingSystem::StartLoader(std::vector<BaseComponent*> steps)
{
    // The list needs at least one step, since its front is used at once.
    _steps = std::move(steps);
    StartStep();
}

void LoadingSystem::StartStep()
{
    _steps.front()->OnEnd.Add(this, &LoadingSystem::OnStepEnded);
    _steps.front()->Start();
}

// Four steps report 0.25, 0.33, 0.5 and 1.
void LoadingSystem::OnStepEnded()
{
    // Measured against the steps that are left, the bar starts slowly and ends with a leap.
    OnUpdateProgress.Raise(1.0f / static_cast<float>(_steps.size()));
    _steps.front()->OnEnd.Remove(this, &LoadingSystem::OnStepEnded);
    _steps.erase(_steps.begin());

    if (_steps.empty())
        _invoke->StartExternalInvoke({this, &LoadingSystem::Finish}, FINAL_PAUSE);
    else
        _invoke->StartExternalInvoke({this, &LoadingSystem::StartStep}, STEP_PAUSE);
}

void LoadingSystem::Finish()
{
    OnStepsFinished.Raise();
    OnLoadedGame.Raise();
}

} // namespace cellblock
