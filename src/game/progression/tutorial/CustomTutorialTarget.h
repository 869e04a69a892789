#pragma once

#include "engine/base/Math.h"
#include "game/core/BaseView.h"
#include "game/progression/tutorial/TutorialTarget.h"

#include <vector>

namespace cellblock
{

/// Marks an object that the tutorial shows, hides or points at.
class CustomTutorialTarget final : public BaseView
{
public:
    void Describe(Fields& fields) override;

    TutorialTarget Target() const { return _target; }
    void SetTutorialType(TutorialTarget type) { _target = type; }

    /// From the object to where arrows point.
    Vec3 Offset() const { return _offset; }
    void SetOffset(Vec3 offset) { _offset = offset; }

private:
    TutorialTarget _target = TutorialTarget::None;
    Vec3 _offset;
};

/// The markers of a kind under `root`, inactive ones included, in the order of the hierarchy.
std::vector<CustomTutorialTarget*> FindMarkers(const SceneObject& root, TutorialTarget target);

/// The first of them; null if there is none.
CustomTutorialTarget* FindMarker(const SceneObject& root, TutorialTarget target);

} // namespace cellblock
