#pragma once

#include "game/core/PrettyPrint.h"
#include "game/progression/tasks/GameTask.h"

#include <fmt/format.h>

namespace cellblock
{

/// The heading under which the task button and the task list show a task.
inline std::string TaskName(const GameTask& task, int lastTaskId, const PrettyPrint& print)
{
    return fmt::format("{0}: {1}_{2}_NAME", print.ToLocalized("OBJECTIVE"), EnumName(task.Type()), lastTaskId);
}

} // namespace cellblock
