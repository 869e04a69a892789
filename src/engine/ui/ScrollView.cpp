/*
 * Moves the content with the pointer and lets it glide on after release. OnDrag keeps the speed of
 * the last step, OnRelease turns it into a tween, and a new press or ScrollTo stops that tween.
 */
#include "engine/ui/ScrollView.h"

#include "engine/Engine.h"
#include "engine/scene/References.h"
#include "engine/ui/RectTransform.h"

namespace cellblock
{

namespace
{

constexpr float GLIDE_TIME = 0.5f;

/// A pointer that rested this long before it was lifted throws nothing.
constexpr double REST_TIME = 0.08;

} // namespace

float ScrollView::Offset() const
{
    return _content->AnchoredPosition().y;
}

void ScrollView::ScrollTo(float offset)
{
    _glide.Kill();
    _content->SetAnchoredPosition({_content->AnchoredPosition().x, std::clamp(offset, 0.0f, Range())});
}

void ScrollView::OnPress(Vec2 point)
{
    _glide.Kill();
    _lastY = Object().ToLocal({point, 0}).y;
    _lastMoveTime = GetEngine().GetClock().RealTime();
    _speed = 0;
}

void ScrollView::OnDrag(Vec2 point)
{
    // A pointer that stands still leaves _lastMoveTime alone, which lets OnRelease see the rest.
    const float step = Object().ToLocal({point, 0}).y - _lastY;
    if (!Scrollable || step == 0)
        return;

    const double now = GetEngine().GetClock().RealTime();
    // Two moves at one clock time keep the earlier speed, which avoids a division by 0.
    if (now > _lastMoveTime)
        _speed = step / static_cast<float>(now - _lastMoveTime);
    _lastMoveTime = now;
    _lastY += step;
    ScrollTo(Offset() + step);
}

void ScrollView::OnRelease(bool)
{
    if (!Scrollable || GetEngine().GetClock().RealTime() - _lastMoveTime > REST_TIME)
        return;

    // This ease starts at three times its mean speed.
    const float rest = std::clamp(Offset() + _speed * GLIDE_TIME / 3, 0.0f, Range());
    // At a speed of 600 the content glides 100 further, and 3 * 100 / 0.5 starts it at just that
    // 600.
    _glide = _content->MoveTo(Axis::Y, rest, GLIDE_TIME).SetEase(Ease::OutCubic).SetClock(TweenClock::Unscaled);
}

void ScrollView::Describe(Fields& fields)
{
    UiElement::Describe(fields);
    fields.Required("content", _content);
}

float ScrollView::Range() const
{
    return std::max(_content->Size().y - UiRect().Size().y, 0.0f);
}

} // namespace cellblock
