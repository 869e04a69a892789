#pragma once

#include "engine/base/Event.h"

#include <exception>
#include <string_view>

namespace cellblock
{

enum class LogLevel
{
    Info,
    Warning,
    Error,
};

/// The log of one game. It writes to standard error and tells its subscribers.
class Log
{
public:
    Event<LogLevel, std::string_view> OnMessage;

    /// Lines below this level reach the subscribers only.
    LogLevel PrintFrom = LogLevel::Warning;

    void Info(std::string_view message) { Write(LogLevel::Info, message); }
    void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    void Error(std::string_view message) { Write(LogLevel::Error, message); }
    void Write(LogLevel level, std::string_view message);

    /// Calls into game code: an exception is logged as an error and ends that call only.
    template <class Function>
    void Guard(const Function& function)
    {
        try
        {
            function();
        }
        catch (const std::exception& error)
        {
            Error(error.what());
        }
    }
};

} // namespace cellblock
