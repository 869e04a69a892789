#pragma once

#include "game/core/GameParamType.h"

namespace cellblock
{

class Fields;

/// The authored value of a parameter.
struct ParamConfig
{
    GameParamType ParamType = GameParamType::None;
    float BaseValue = 0;

    void Describe(Fields& fields);
};

} // namespace cellblock
