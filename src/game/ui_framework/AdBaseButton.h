#pragma once

#include "engine/data/Fields.h"
#include "game/core/AdPlacement.h"
#include "game/ui_framework/BaseButton.h"

namespace cellblock
{

/// A button that asks for an advertisement of a given placement.
class AdBaseButton final : public BaseButton
{
public:
    AdPlacement GetAdPlacement() const { return _placement; }

    void Describe(Fields& fields) override
    {
        BaseButton::Describe(fields);
        fields.Optional("_placement", _placement);
    }

private:
    AdPlacement _placement = AdPlacement::None;
};

} // namespace cellblock
