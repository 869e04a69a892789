#pragma once

#include "engine/base/Event.h"
#include "engine/container/Injectable.h"

#include <vector>

namespace cellblock
{

class BaseComponent;
class InvokeSystem;

/// Runs the loader steps one after another, with short pauses between them.
class LoadingSystem final : public Injectable
{
public:
    /// Raised at the end of every step with the fraction that is done.
    Event<float> OnUpdateProgress;

    /// The last pause is over: time to take the loading window down. OnLoadedGame follows at once.
    Event<> OnStepsFinished;
    Event<> OnLoadedGame;

    using Injectable::Injectable;

    void StartLoader(std::vector<BaseComponent*> steps);

private:
    void StartStep();
    void OnStepEnded();
    void Finish();

    Inject<InvokeSystem> _invoke{this};
    std::vector<BaseComponent*> _steps;
};

} // namespace cellblock
