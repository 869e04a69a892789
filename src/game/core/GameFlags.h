#pragma once

#include "engine/base/Event.h"
#include "game/core/GameFlag.h"

#include <vector>

namespace cellblock
{

/// The flags that are set, in the order in which they were set.
class GameFlags
{
public:
    /// Raised only when a flag really changes.
    Event<GameFlag, bool> FlagChange;

    bool Has(GameFlag flag) const;
    void Set(GameFlag flag, bool value = true);
    void RemoveFlag(GameFlag flag) { Set(flag, false); }

    /// Raises nothing.
    void Clear() { _flags.clear(); }

    const std::vector<GameFlag>& GetAllFlags() const { return _flags; }

private:
    std::vector<GameFlag> _flags;
};

} // namespace cellblock
