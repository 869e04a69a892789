#pragma once

#include "game/core/BaseView.h"
#include "game/core/PointType.h"

namespace cellblock
{

/// Names a place in the level by a station type and a number.
class PointIdentifier final : public BaseView
{
public:
    PointType Type = PointType::None;
    int Id = 0;

    void Describe(Fields& fields) override;
};

} // namespace cellblock
