#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/UiElement.h"

namespace cellblock
{

/// Clips what lies below it to its rectangle, and lets the pointer drag its content up and down, also from a button
/// in it. The content hangs from the top edge.
class ScrollView final : public UiElement
{
public:
    /// Whether the pointer can move the content.
    bool Scrollable = true;

    bool CanScroll() const { return Scrollable && Range() > 0; }

    /// How far the content is moved up.
    float Offset() const;
    void ScrollTo(float offset);

    bool TakesPointer() const override { return true; }
    void OnPress(Vec2 point) override;
    void OnDrag(Vec2 point) override;
    void OnRelease(bool isStillOver) override;
    void Describe(Fields& fields) override;

private:
    float Range() const;

    RectTransform* _content = nullptr;
    float _lastY = 0;
    double _lastMoveTime = 0;
    float _speed = 0;
    Tween _glide;
};

} // namespace cellblock
