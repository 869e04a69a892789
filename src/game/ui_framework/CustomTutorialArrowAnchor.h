#pragma once

#include "engine/data/Fields.h"
#include "game/ui_framework/BaseUIView.h"

namespace cellblock
{

/// Says where on its element the tutorial's finger sits, and how it is turned.
class CustomTutorialArrowAnchor final : public BaseUIView
{
public:
    Vec2 Anchor;
    Quat Rotation = NO_ROTATION;

    void Describe(Fields& fields) override
    {
        fields.Optional("Anchor", Anchor);
        fields.Optional("Rotation", Rotation);
    }
};

} // namespace cellblock
