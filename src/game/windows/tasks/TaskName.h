#pragma once

#include "game/core/PrettyPrint.h"

#include <fmt/format.h>

namespace cellblock
{

/// The heading under which the task button and the task list show a task: its number in the level's run of tasks.
inline std::string TaskName(int lastTaskId, const PrettyPrint& print)
{
    return fmt::format("{0} {1}", print.ToLocalized("OBJECTIVE"), lastTaskId);
}

} // namespace cellblock
