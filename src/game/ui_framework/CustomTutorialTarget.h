#pragma once

#include "engine/base/Math.h"
#include "game/core/BaseView.h"
#include "game/ui_framework/TutorialTarget.h"

#include <vector>

namespace cellblock
{

/// Names its object for the tutorial, and says where above it the arrows point.
class CustomTutorialTarget final : public BaseView
{
public:
    /// The markers of a target on and below `root`, inactive ones included, in the order of the hierarchy.
    static std::vector<CustomTutorialTarget*> FindAll(const SceneObject& root, TutorialTarget target);

    /// The first of those; null if there is none.
    static CustomTutorialTarget* Find(const SceneObject& root, TutorialTarget target);

    TutorialTarget Target() const { return _target; }
    void SetTutorialType(TutorialTarget type) { _target = type; }
    Vec3 Offset() const { return _offset; }
    void SetOffset(Vec3 offset) { _offset = offset; }

    void Describe(Fields& fields) override;

private:
    TutorialTarget _target = TutorialTarget::None;
    Vec3 _offset;
};

} // namespace cellblock
