/*
 * Calls OnEnable or OnDisable only when the enabled flag and the object's active state together
 * give a new result.
 */
#include "engine/scene/Component.h"

#include "engine/base/Log.h"
#include "engine/scene/Scene.h"

namespace cellblock
{

void Component::SetEnabled(bool enabled)
{
    _enabled = enabled;
    Refresh();
}

void Component::Refresh()
{
    const bool shouldRun = _enabled && _object->IsActiveInHierarchy();
    if (shouldRun == _running)
        return;

    // Set before the hook, so that a Refresh within it finds nothing changed.
    _running = shouldRun;
    if (_running && !_startScheduled)
        _object->GetScene().ScheduleStart(*this);
    GetLog().Guard([this] { _running ? OnEnable() : OnDisable(); });
}

} // namespace cellblock
