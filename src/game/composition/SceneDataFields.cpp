/*
 * Ties SceneData's members to named fields, and takes two further references, the car and the
 * prisoners' spawn point, from the level's own objects. Those two are not in Describe's list:
 * AdoptLevel is what fills them.
 */
#include "game/core/SceneData.h"

#include "engine/scene/References.h"
#include "engine/ui/FloatingJoystick.h"
#include "engine/ui/RectTransform.h"
#include "game/core/LevelView.h"
#include "game/progression/CarView.h"
#include "game/progression/GameCamera.h"
#include "game/stations/arrivals/PrisonerSpawnPoint.h"
#include "game/ui_framework/TargetArrow.h"
#include "game/ui_framework/TutorialArrow.h"
#include "game/units/prisoners/AggressiveView.h"

namespace cellblock
{

void SceneData::Describe(Fields& fields)
{
    fields.Required("_camera", _camera);
    fields.Required("_joystick", _joystick);
    fields.Required("_aggressiveView", _aggressiveView);
    fields.Required("_ui", _ui);
    fields.Required("_windowsOverlay", _windowsOverlay);
    fields.Required("_worldSpaceCanvas", _worldSpaceCanvas);
    fields.Optional("_resourceBubbleSetups", _resourceBubbleSetups);
    fields.Required("_maxText", _maxText);
    fields.Required("_tutorialArrow", _tutorialArrow);
    fields.Required("_mainCanvas", _mainCanvas);
    fields.Required("_targetArrow", _targetArrow);
    fields.Optional("_itemFocusOffset", _itemFocusOffset);
}

// Another call replaces both references with those of the new level. The search takes in inactive
// objects, so a car or a spawn point that starts switched off is found too.
void SceneData::AdoptLevel(const LevelView& level)
{
    _car = level.Object().GetComponentInChildren<CarView>(Search::WithInactive);
    _prisonerSpawnPoint = level.Object().GetComponentInChildren<PrisonerSpawnPoint>(Search::WithInactive);
}

} // namespace cellblock
