#pragma once

#include "engine/base/Math.h"
#include "game/ui_framework/BaseUIView.h"

namespace cellblock
{

/// The finger that points at an element of the interface, whose child it becomes.
class TutorialArrow final : public BaseUIView
{
public:
    void Init();
    void Show(RectTransform& element);

    /// Shows it under the parent it had at Init.
    void ShowWorldSpace();

    /// Shows it where it is.
    void Show();
    void Hide();

    void Describe(Fields& fields) override;

private:
    RectTransform* _defaultParent = nullptr;
    Vec3 _scale{0.7f};
};

} // namespace cellblock
