/*
 * Starts the arrival clip and listens to its events; the one for spawning creates the prisoner,
 * shares him through the scene data and hangs a tutorial marker on him.
 */
#include "game/progression/CarView.h"

#include "engine/animation/Animation.h"
#include "engine/scene/References.h"
#include "game/core/SceneData.h"
#include "game/ui_framework/AnimationEventsSender.h"
#include "game/ui_framework/CustomTutorialTarget.h"
#include "game/units/UnitFactory.h"
#include "game/units/prisoners/AIUnit.h"

namespace cellblock
{

void CarView::Describe(Fields& fields)
{
    fields.Optional("_animation", _animation);
}

void CarView::PlayArrive()
{
    if (_animation)
        _animation->Play();
    // The listener is assigned even when no animation is set, since the sender is looked up
    // separately among the children.
    if (auto* sender = Object().GetComponentInChildren<AnimationEventsSender>())
        sender->AssignListener(*this);
}

void CarView::ExecuteEvent(AnimationEventType type)
{
    if (type == AnimationEventType::SpawnPrisoner)
        SpawnPrisoner();
}

void CarView::SpawnPrisoner()
{
    TutorialUnit = _unitFactory->SpawnPrisonerForTutorial(Object());
    // Without a prisoner, the scene data and the marker keep their earlier values, while this
    // view's own pointer is already null.
    if (!TutorialUnit)
        return;

    _sceneData->TutorialUnit = TutorialUnit;
    _unitFactory->SetSeatPointForTutorial(*TutorialUnit);
    TutorialTarget = &TutorialUnit->Object().AddComponent<CustomTutorialTarget>();
    TutorialTarget->SetTutorialType(cellblock::TutorialTarget::Prisoner);
    TutorialTarget->SetOffset(TutorialUnit->TutorialOffset());
}

} // namespace cellblock
