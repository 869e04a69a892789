/*
 * Keeps the set flags in a vector. Set ignores a flag already in the wanted state, so none is
 * stored twice.
 */
#include "game/core/GameFlags.h"

#include <algorithm>

namespace cellblock
{

bool GameFlags::Has(GameFlag flag) const
{
    return std::ranges::find(_flags, flag) != _flags.end();
}

void GameFlags::Set(GameFlag flag, bool value)
{
    if (Has(flag) == value)
        return;

    if (value)
        _flags.push_back(flag);
    else
        std::erase(_flags, flag);
    FlagChange.Raise(flag, value);
}

} // namespace cellblock
