/*
 * Finds tutorial markers by walking the hierarchy anew at each call, so a marker whose target was
 * changed is found under the new one at once.
 */
#include "game/ui_framework/CustomTutorialTarget.h"

#include "engine/scene/References.h"

namespace cellblock
{

std::vector<CustomTutorialTarget*> CustomTutorialTarget::FindAll(const SceneObject& root, TutorialTarget target)
{
    auto markers = root.GetComponentsInChildren<CustomTutorialTarget>(Search::WithInactive);
    // Erasing keeps the hierarchy's order, which Find relies on when it takes the front.
    std::erase_if(markers, [target](const CustomTutorialTarget* marker) { return marker->_target != target; });
    return markers;
}

CustomTutorialTarget* CustomTutorialTarget::Find(const SceneObject& root, TutorialTarget target)
{
    const std::vector<CustomTutorialTarget*> markers = FindAll(root, target);
    return markers.empty() ? nullptr : markers.front();
}

void CustomTutorialTarget::Describe(Fields& fields)
{
    fields.Optional("_target", _target);
    fields.Optional("_offset", _offset);
}

} // namespace cellblock
