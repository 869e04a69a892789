#pragma once

#include "game/stations/base/BasePointView.h"

namespace cellblock
{

/// Where a released prisoner leaves the level.
class BaseExitPoint final : public BasePointView
{
public:
    void SetConfig(const BasePointConfig*) override { _isBought = true; }
};

} // namespace cellblock
