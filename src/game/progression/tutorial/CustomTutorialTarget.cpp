/*
 * Reads tutorial markers from scene data and finds them by kind, filtering all markers under a
 * root.
 */
#include "game/progression/tutorial/CustomTutorialTarget.h"

#include "engine/scene/References.h"

namespace cellblock
{

void CustomTutorialTarget::Describe(Fields& fields)
{
    // The kind is required because a marker left at None would not be found under any real kind;
    // the offset may be left out.
    fields.Required("_target", _target);
    fields.Optional("_offset", _offset);
}

std::vector<CustomTutorialTarget*> FindMarkers(const SceneObject& root, TutorialTarget target)
{
    auto markers = root.GetComponentsInChildren<CustomTutorialTarget>(Search::WithInactive);
    std::erase_if(markers, [target](const CustomTutorialTarget* marker) { return marker->Target() != target; });
    return markers;
}

CustomTutorialTarget* FindMarker(const SceneObject& root, TutorialTarget target)
{
    const std::vector<CustomTutorialTarget*> markers = FindMarkers(root, target);
    return markers.empty() ? nullptr : markers.front();
}

} // namespace cellblock
