#pragma once

#include "game/core/BaseView.h"
#include "game/ui_framework/IAnimationEventsListener.h"

namespace cellblock
{

class AIUnit;
class Animation;
class CustomTutorialTarget;
class SceneData;
class UnitFactory;

/// The police car that delivers the tutorial's first prisoner.
class CarView final : public BaseView, public IAnimationEventsListener
{
public:
    /// That prisoner and his marker, once he is there.
    AIUnit* TutorialUnit = nullptr;
    CustomTutorialTarget* TutorialTarget = nullptr;

    void Describe(Fields& fields) override;

    /// Drives up. The clip says when the prisoner gets out.
    void PlayArrive();
    void ExecuteEvent(AnimationEventType type) override;
    void SpawnPrisoner();

private:
    Inject<UnitFactory> _unitFactory{this};
    Inject<SceneData> _sceneData{this};
    Animation* _animation = nullptr;
};

} // namespace cellblock
