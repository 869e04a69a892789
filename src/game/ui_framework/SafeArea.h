#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace cellblock
{

class RectTransform;

/// Keeps its rectangle clear of notches and round corners, on the sides that it is told.
class SafeArea final : public Component
{
public:
    Rect GetSafeArea() const;
    void ApplySafeArea(Rect area);

    void Describe(Fields& fields) override;
    void Construct() override;

private:
    void Refresh();

    RectTransform* _panel = nullptr;
    bool _x = true;
    bool _y = true;
    bool _left = false;
    bool _right = false;
    bool _bottom = false;
    bool _top = false;
};

} // namespace cellblock
