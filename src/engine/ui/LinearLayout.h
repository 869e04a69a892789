#pragma once

#include "engine/tween/Tweener.h"
#include "engine/ui/Layout.h"

#include <limits>

namespace cellblock
{

/// Lines the active children up, from the left or from the top. Across the line each keeps its place.
class LinearLayout final : public Layout
{
public:
    void Describe(Fields& fields) override;

private:
    void Arrange() override;

    Axis _axis = Axis::Y;
    float _spacing = 0;
    float _padding = 0;

    /// Where the line lies in the room that is left: 0 at the start, 1 at the end.
    float _align = 0;

    /// The rectangle takes the line's length, up to the limit.
    bool _fit = false;
    float _limit = std::numeric_limits<float>::max();
};

} // namespace cellblock
