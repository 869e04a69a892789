#include "engine/base/Log.h"

#include "engine/base/Names.h"

#include <fmt/format.h>

#include <cstdio>

namespace cellblock
{

void Log::Write(LogLevel level, std::string_view message)
{
    // fputs, unlike fmt::print, does not throw when standard error is closed or full.
    if (level >= PrintFrom)
        std::fputs(fmt::format("{}: {}\n", EnumName(level), message).c_str(), stderr);
    OnMessage.Raise(level, message);
}

} // namespace cellblock
