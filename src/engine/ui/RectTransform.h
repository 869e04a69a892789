#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tweener.h"

namespace cellblock
{

class Layout;

/// The rectangle of an interface object, y up. The object's position is the rectangle's pivot, and the anchored
/// position is that same point measured from the anchors, so either may be set. In content, the object's "position" is
/// the anchored one.
class RectTransform final : public Component
{
public:
    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return _pivot; }

    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);

    Vec2 Size() const { return _size; }
    void SetSize(Vec2 size);

    /// In the object's own space.
    Rect LocalRect() const { return {-_pivot * _size, _size}; }

    /// On a screen canvas, world units are the screen's pixels.
    Vec3 WorldCenter() const;
    Rect WorldRect() const;

    /// Tweens of the anchored position. Their target is the object.
    Tween MoveTo(Vec2 position, float duration);
    Tween MoveTo(Axis axis, float position, float duration);

    void Describe(Fields& fields) override;
    void OnLoaded() override;
    void OnEnable() override { InvalidateParentLayout(); }
    void OnReparented() override;
    void OnDisable() override { InvalidateParentLayout(); }

private:
    friend class Layout;

    Rect ParentRect() const;
    Vec2 AnchorPoint() const;
    void FollowParent();
    void Resize();
    void InvalidateParentLayout() const;

    Vec2 _anchorMin{0.5f};
    Vec2 _anchorMax{0.5f};
    Vec2 _pivot{0.5f};

    /// How much larger the rectangle is than the space between its anchors.
    Vec2 _extraSize;

    Vec2 _size;
    Vec2 _anchorPoint;
    RectTransform* _parent = nullptr;
    Layout* _layout = nullptr;
};

} // namespace cellblock
