#pragma once

#include "engine/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace cellblock
{

/// Where an interface object is on the screen.
inline Vec2 ScreenCenter(const SceneObject& object)
{
    return object.GetComponent<RectTransform>()->WorldCenter();
}

/// Presses and releases the pointer. The game sees it in the next frame.
inline void PostTap(Engine& engine, Vec2 point)
{
    engine.GetInput().Post({PointerPhase::Down, point});
    engine.GetInput().Post({PointerPhase::Up, point});
}

} // namespace cellblock
