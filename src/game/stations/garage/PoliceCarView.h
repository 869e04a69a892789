#pragma once

#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/tween/Tween.h"
#include "game/core/BaseView.h"

#include <vector>

namespace cellblock
{

struct Path;

/// A vehicle that drives a path out and back.
class PoliceCarView final : public BaseView
{
public:
    Event<> OnDestinationReached;

    /// Seconds for one way.
    float MoveDuration() const { return _moveDuration; }
    void SetMoveDuration(float seconds) { _moveDuration = seconds; }

    void Init() override;

    /// Parks it the way it first stood.
    void Reset() override;
    void SetPath(const Path& path);
    void Run();
    void Return();

    void Describe(Fields& fields) override;

private:
    void Drive(const std::vector<Vec3>& waypoints);

    SceneObject* _particle = nullptr;
    float _moveDuration = 10;
    Quat _startRotation = NO_ROTATION;
    std::vector<Vec3> _path;
    Tween _drive;
};

} // namespace cellblock
