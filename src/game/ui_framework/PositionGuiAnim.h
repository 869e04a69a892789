#pragma once

#include "engine/base/Math.h"
#include "game/ui_framework/BaseUIAnimation.h"

namespace cellblock
{

enum class Direction
{
    None,
    Up,
    Right,
    Down,
    Left,
};

/// Slides its own rectangle in from off the screen, and out again.
class PositionGuiAnim final : public BaseUIAnimation
{
public:
    Vec2 DefaultPos() const { return _defaultPos; }

    /// Puts the hidden position beyond the edge in the authored direction, or else the one it is anchored to.
    void CalculateOffscreenPos();
    Direction GetHideDirection() const;
    Vec2 GetOutOffScreenDelta(Direction direction) const;

    void PlayOpenAnimation(RectTransform* rect, Action completed) override;
    void PlayCloseAnimation(RectTransform* rect, Action completed) override;
    void Describe(Fields& fields) override;

private:
    Vec2 _defaultPos;
    Vec2 _outOffScreenPos;
    Direction _direction = Direction::None;
};

} // namespace cellblock
