#pragma once

#include "app/host/ContentFolders.h"
#include "engine/base/Math.h"

#include <CLI/CLI.hpp>

#include <optional>
#include <string>

namespace cellblock
{

/// Reads "540x1170". Throws if it is no size that a window could have.
glm::ivec2 ParseSize(const std::string& text);

/// What a program ends with on a command line it cannot use, as is the custom on the desktop.
constexpr int USAGE_ERROR = 2;

/// The rules for options that both programs share.
namespace commandline
{

/// A path that is not empty: an empty one would silently mean the default. The folders below are never empty either.
CLI::Validator IsPath();

/// A content folder that is there.
CLI::Validator IsContentFolder();

/// A folder that is there, or that can be made now, for pictures to go into.
CLI::Validator IsFolderToWrite();

/// A size that ParseSize takes.
CLI::Validator IsSize();

/// Prints the program's name, the problem and the usage line to standard error, and gives the status to exit with.
int UsageError(const CLI::App& app, std::string_view problem);

/// The status to exit with if the program ends here, after help or on a usage error; nothing if it goes on. A flag
/// given a value ("--dev=2") is a usage error.
std::optional<int> Parse(CLI::App& app, int argc, char** argv);

} // namespace commandline

} // namespace cellblock
