#pragma once

#include "engine/base/Math.h"
#include "engine/scene/SceneObject.h"
#include "game/core/BaseView.h"

namespace cellblock
{

/// A pooled view on the world's canvas, which faces the camera. Its owner places it.
class WorldIndicator : public BaseView
{
public:
    void SetPosition(Vec3 position) { Object().SetPosition(position); }

    /// Also turns it as the canvas is turned.
    void UpdatePosition(Vec3 position)
    {
        SetPosition(position);
        Object().SetLocalRotation(NO_ROTATION);
    }
};

} // namespace cellblock
