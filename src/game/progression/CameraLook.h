#pragma once

#include "game/core/BaseView.h"

namespace cellblock
{

class GameCamera;

/// A place that a station can have the camera look at.
class CameraLook final : public BaseView
{
public:
    void Describe(Fields& fields) override;

    void Launch();

    /// Waits, turns as the target is turned, and holds as long as it waited.
    void MoveWithDelay(float delay);

private:
    Inject<GameCamera> _gameCamera{this};

    /// Where the camera stands, some way before what it shows; this object unless the content says otherwise.
    SceneObject* _target = nullptr;
};

} // namespace cellblock
