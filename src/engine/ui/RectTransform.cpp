/*
 * Works out an interface rectangle from its parent's rectangle, its anchors, its pivot and an
 * extra size. A change of size runs down the tree: Resize stores it, invalidates the layouts that
 * depend on it and has the children follow, which may resize them in turn. _anchorPoint holds the
 * anchors' place in the parent's space as last worked out, and the anchored position is measured
 * from it.
 */
#include "engine/ui/RectTransform.h"

#include "engine/Engine.h"
#include "engine/scene/References.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UiSystem.h"

namespace cellblock
{

void RectTransform::SetAnchors(Vec2 min, Vec2 max)
{
    if (min == _anchorMin && max == _anchorMax)
        return;

    _anchorMin = min;
    _anchorMax = max;
    FollowParent();
}

Vec2 RectTransform::AnchoredPosition() const
{
    return Vec2(Object().LocalPosition()) - _anchorPoint;
}

void RectTransform::SetAnchoredPosition(Vec2 position)
{
    Object().SetLocalPosition({_anchorPoint + position, Object().LocalPosition().z});
}

void RectTransform::SetSize(Vec2 size)
{
    // Stores the difference, so the rectangle keeps following its parent: between anchors 0 and 1
    // in a parent 300 wide, a width of 260 is stored as -40, and becomes 360 when the parent grows
    // to 400.
    _extraSize = size - (_anchorMax - _anchorMin) * ParentRect().Size;
    Resize();
}

Vec3 RectTransform::WorldCenter() const
{
    return Object().ToWorld({LocalRect().Center(), 0});
}

Rect RectTransform::WorldRect() const
{
    const Vec2 first = Object().ToWorld({LocalRect().Min, 0});
    const Vec2 second = Object().ToWorld({LocalRect().Max(), 0});
    return {glm::min(first, second), glm::abs(second - first)};
}

Tween RectTransform::MoveTo(Vec2 position, float duration)
{
    return Tweens().Vector(
        Object(), [this] { return Vec3(AnchoredPosition(), 0); }, [this](Vec3 value) { SetAnchoredPosition(value); },
        {position, 0}, duration);
}

Tween RectTransform::MoveTo(Axis axis, float position, float duration)
{
    const int index = axis == Axis::X ? 0 : 1;
    const auto set = [this, index](float value) {
        // The other coordinate is read afresh at every step, so tweens of X and of Y can run
        // together.
        Vec2 moved = AnchoredPosition();
        moved[index] = value;
        SetAnchoredPosition(moved);
    };
    return Tweens().Float(Object(), [this, index] { return AnchoredPosition()[index]; }, set, position, duration);
}

void RectTransform::Describe(Fields& fields)
{
    std::optional<Vec4> stretch;
    fields.Optional("anchor", _anchorMin);
    fields.Optional("stretch", stretch);
    fields.Optional("pivot", _pivot);
    fields.Optional("size", _extraSize);

    _anchorMin = stretch ? Vec2(stretch->x, stretch->y) : _anchorMin;
    _anchorMax = stretch ? Vec2(stretch->z, stretch->w) : _anchorMin;
}

void RectTransform::OnLoaded()
{
    // The loaded position is the anchored one, and can be applied as such only once OnReparented
    // has worked out _anchorPoint.
    const Vec2 authored = Object().LocalPosition();
    OnReparented();
    SetAnchoredPosition(authored);
}

void RectTransform::OnReparented()
{
    // The earlier parent is still there: an object goes with its parent.
    InvalidateParentLayout();
    _parent = Object().Parent()->GetComponent<RectTransform>();
    InvalidateParentLayout();
    GetEngine().GetUi().InvalidateOrder();

    // The local position is left as it is, so the anchored one may change here; FollowParent does
    // the reverse.
    _anchorPoint = AnchorPoint();
    Resize();
}

Rect RectTransform::ParentRect() const
{
    return _parent ? _parent->LocalRect() : Rect();
}

Vec2 RectTransform::AnchorPoint() const
{
    const Rect parent = ParentRect();
    return parent.Min + parent.Size * glm::mix(_anchorMin, _anchorMax, _pivot);
}

void RectTransform::FollowParent()
{
    // Must be read against the old _anchorPoint. If that goes from 100 to 150, a child anchored at
    // -10 moves from 90 to 140.
    const Vec2 anchored = AnchoredPosition();
    _anchorPoint = AnchorPoint();
    SetAnchoredPosition(anchored);
    Resize();
}

void RectTransform::Resize()
{
    const Vec2 size = _extraSize + (_anchorMax - _anchorMin) * ParentRect().Size;
    // Ends the walk down the tree where the size stays the same.
    if (size == _size)
        return;

    _size = size;
    InvalidateParentLayout();
    if (_layout)
        _layout->Invalidate();
    for (SceneObject* child : Object().Children())
    {
        // A child that is not loaded yet does not know its parent, and takes its place later.
        if (auto* rect = child->GetComponent<RectTransform>(); rect && rect->_parent)
            rect->FollowParent();
    }
}

void RectTransform::InvalidateParentLayout() const
{
    if (_parent && _parent->_layout)
        _parent->_layout->Invalidate();
}

} // namespace cellblock
