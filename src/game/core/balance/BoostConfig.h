#pragma once

#include "game/core/AdPlacement.h"
#include "game/core/GameParamType.h"

namespace cellblock
{

class Fields;

/// A boost that multiplies a parameter by K for a while.
struct BoostConfig
{
    int Id = 0;
    AdPlacement Placement = AdPlacement::None;
    GameParamType ParamType = GameParamType::None;
    float K = 0;
    float Duration = 0;
    float FirstDelay = 120;
    float RepeatInterval = 30;

    void Describe(Fields& fields);
};

} // namespace cellblock
