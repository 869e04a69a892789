#pragma once

#include "game/core/GameParamType.h"

namespace cellblock
{

/// A resource that is asked for, and how many of it.
struct RequireItem
{
    GameParamType Type = GameParamType::None;
    int Count = 0;
};

} // namespace cellblock
