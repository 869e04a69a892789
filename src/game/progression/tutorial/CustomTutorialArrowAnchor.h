#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace cellblock
{

/// Says where and how the tutorial's finger sits on an element of the interface.
class CustomTutorialArrowAnchor final : public Component
{
public:
    Vec2 Anchor;
    Quat Rotation = NO_ROTATION;

    void Describe(Fields& fields) override;
};

} // namespace cellblock
