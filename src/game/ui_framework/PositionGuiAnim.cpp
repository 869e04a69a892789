/*
 * Moves a rectangle between a resting position and a hidden one, both kept as fields.
 * CalculateOffscreenPos derives the hidden one from the current anchored position, so it needs the
 * rectangle to be at rest when it runs. Opening jumps to the hidden position before sliding in,
 * while closing slides from wherever the rectangle is; both ignore the rectangle passed to them.
 */
#include "game/ui_framework/PositionGuiAnim.h"

#include "engine/scene/References.h"
#include "engine/ui/RectTransform.h"

namespace cellblock
{

namespace
{

bool IsEqual(float first, float second)
{
    return std::abs(first - second) < 1e-6f;
}

Vec2 ToVec2(Direction direction)
{
    // Indexed by Direction, so the order must match the enum: None, Up, Right, Down, Left.
    constexpr Vec2 VECTORS[] = {{0, 0}, {0, 1}, {1, 0}, {0, -1}, {-1, 0}};
    return VECTORS[static_cast<int>(direction)];
}

} // namespace

void PositionGuiAnim::CalculateOffscreenPos()
{
    if (_direction == Direction::None)
        _direction = GetHideDirection();
    // Anchors that touch no edge give no direction, and the rectangle then leaves upwards.
    if (_direction == Direction::None)
        _direction = Direction::Up;
    _outOffScreenPos = UiRect().AnchoredPosition() + GetOutOffScreenDelta(_direction);
}

Direction PositionGuiAnim::GetHideDirection() const
{
    const Vec2 min = UiRect().AnchorMin();
    const Vec2 max = UiRect().AnchorMax();
    // In the lower left corner Down wins: a minimum of (0, 0) gives Down, and one of (0, 0.5)
    // gives Left.
    if (IsEqual(min.x, 0))
        return IsEqual(min.y, min.x) ? Direction::Down : Direction::Left;
    if (IsEqual(min.y, 0))
        return Direction::Down;
    if (IsEqual(max.x, 1))
        return Direction::Right;
    return IsEqual(max.y, 1) ? Direction::Up : Direction::None;
}

Vec2 PositionGuiAnim::GetOutOffScreenDelta(Direction direction) const
{
    // With an x of 30 and a width of 200 the distance is 230, so Left ends at 30 - 230 = -200.
    const Vec2 distances = glm::abs(UiRect().AnchoredPosition()) + UiRect().Size();
    return ToVec2(direction == Direction::None ? GetHideDirection() : direction) * distances;
}

void PositionGuiAnim::PlayOpenAnimation(RectTransform*, Action completed)
{
    UiRect().SetAnchoredPosition(_outOffScreenPos);
    Play(UiRect().MoveTo(_defaultPos, DurationShow), CurveShow, std::move(completed));
}

void PositionGuiAnim::PlayCloseAnimation(RectTransform*, Action completed)
{
    Play(UiRect().MoveTo(_outOffScreenPos, DurationHide), CurveHide, std::move(completed));
}

void PositionGuiAnim::Describe(Fields& fields)
{
    BaseUIAnimation::Describe(fields);
    fields.Optional("_defaultPos", _defaultPos);
    fields.Optional("_outOffScreenPos", _outOffScreenPos);
    fields.Optional("_direction", _direction);
}

} // namespace cellblock
