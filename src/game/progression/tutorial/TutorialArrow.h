#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace cellblock
{

class RectTransform;

/// The finger that points at a button or a row of the interface.
class TutorialArrow final : public Component
{
public:
    void Describe(Fields& fields) override;

    /// Remembers where it was placed, and hides.
    void Init();

    /// Sits on the element, where the element's CustomTutorialArrowAnchor says or else in its middle.
    void Show(RectTransform& element);

    /// Goes back to where it was placed.
    void ShowWorldSpace();
    void Show();
    void Hide();

private:
    RectTransform* _defaultParent = nullptr;
    Vec3 _scale{0.7f};
};

} // namespace cellblock
