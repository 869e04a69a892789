#pragma once

#include "game/stations/cells/BasePrisonCell.h"

namespace cellblock
{

/// A holding cell for several petty offenders.
class CellType2 final : public BasePrisonCell
{
    static constexpr int INCREASE_MULTI_PRISONER_VALUE = 3;

    int WaitingPlacesAdded() const override { return INCREASE_MULTI_PRISONER_VALUE; }
};

} // namespace cellblock
