#pragma once

#include "game/core/BaseView.h"
#include "game/core/UnitSkinType.h"

namespace cellblock
{

/// Marks an object as a part of one look of a unit.
class CustomUnitSkin final : public BaseView
{
public:
    UnitSkinType Type() const { return _type; }

    void Describe(Fields& fields) override;

private:
    UnitSkinType _type = UnitSkinType::None;
};

} // namespace cellblock
