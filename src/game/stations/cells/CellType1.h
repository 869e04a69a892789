/*
 * Sets how many more prisoners may arrive once this cell is bought, by its side and area.
 */
#pragma once

#include "game/stations/cells/BasePrisonCell.h"

namespace cellblock
{

/// A cell for one dangerous prisoner.
class CellType1 final : public BasePrisonCell
{
    static constexpr int INCREASE_SINGLE_PRISONER_VALUE = 1;
    static constexpr int INCREASE_SINGLE_PRISONER_VALUE_LEFT_SIDE = 2;

    int WaitingPlacesAdded() const override
    {
        // A Left cell outside an expand area adds 2; a Right or None cell, or one with
        // IsExpandArea set, adds 1.
        return !IsExpandArea && _cellSide == CellSide::Left ? INCREASE_SINGLE_PRISONER_VALUE_LEFT_SIDE
                                                            : INCREASE_SINGLE_PRISONER_VALUE;
    }
};

} // namespace cellblock
