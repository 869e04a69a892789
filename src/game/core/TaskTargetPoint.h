#pragma once

#include "game/core/BaseView.h"

namespace cellblock
{

/// The place that a task leads to when its card is tapped.
class TaskTargetPoint final : public BaseView
{
public:
    int PointId = 0;

    /// Where the camera looks; the point itself unless the content says otherwise.
    SceneObject* CameraPoint = nullptr;

    void Describe(Fields& fields) override;
};

} // namespace cellblock
