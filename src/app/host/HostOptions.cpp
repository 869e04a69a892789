/*
 * Turns command line text into checked values, and bad input into one usage message and an exit
 * status. The validators hand CLI11 an empty string for a good value and the problem's text for a
 * bad one. Parse first looks through the raw arguments for flags with values, then lets CLI11 do
 * the rest and translates its exceptions.
 */
#include "app/host/HostOptions.h"

#include "app/host/Window.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <string_view>

#include <stdexcept>

namespace cellblock
{

namespace fs = std::filesystem;

namespace
{

/// Plain digits, few enough for an int: a stream would also take signs, spaces, "nan" and "inf".
std::optional<int> ParseSide(std::string_view text)
{
    // Five digits reach 99999 at most, so that std::stoi below cannot overflow.
    constexpr std::size_t MAX_DIGITS = 5;
    if (text.empty() || text.size() > MAX_DIGITS ||
        !std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    return std::stoi(std::string(text));
}

} // namespace

glm::ivec2 ParseSize(const std::string& text)
{
    constexpr glm::ivec2 MIN = Window::MIN_SIZE;
    constexpr glm::ivec2 MAX = Window::MAX_SIZE;

    // For "540x1170" this is 3, which leaves "540" and "1170". Without an "x" it is the text's
    // length, so the height comes out empty and is refused. In "540x1170x2" the height would be
    // "1170x2", which is no plain number.
    const std::size_t times = std::min(text.find('x'), text.size());
    const auto width = ParseSide(std::string_view(text).substr(0, times));
    const auto height = ParseSide(std::string_view(text).substr(std::min(times + 1, text.size())));
    // Clamping leaves a size unchanged only if both sides are within the limits.
    if (!width || !height || glm::clamp(glm::ivec2(*width, *height), MIN, MAX) != glm::ivec2(*width, *height))
    {
        throw std::runtime_error(
            fmt::format("\"{}\" is no size: expected WxH, from {}x{} to {}x{}", text, MIN.x, MIN.y, MAX.x, MAX.y));
    }
    return {*width, *height};
}

namespace commandline
{

namespace
{

/// An empty path would silently mean the default.
constexpr std::string_view EMPTY_PATH = "an empty path is no folder";

} // namespace

CLI::Validator IsPath()
{
    return {[](const std::string& text) { return text.empty() ? std::string(EMPTY_PATH) : ""; }, "a path"};
}

CLI::Validator IsContentFolder()
{
    return {[](const std::string& folder) {
                if (folder.empty())
                    return std::string(EMPTY_PATH);
                std::error_code absent;
                return fs::is_directory(folder, absent)
                           ? std::string()
                           : fmt::format("there is no content folder {}", fs::absolute(folder, absent).string());
            },
            "a content folder"};
}

CLI::Validator IsFolderToWrite()
{
    return {[](const std::string& folder) {
                if (folder.empty())
                    return std::string(EMPTY_PATH);
                std::error_code problem;
                // Validation itself makes the folder, parents included, so that a path that cannot
                // be made is reported while the command line is read.
                fs::create_directories(folder, problem);
                if (!problem && fs::is_directory(folder, problem))
                    return std::string();
                // Taken before the next line, where fs::absolute reuses the error code and would
                // wipe out the reason.
                const std::string reason = problem ? problem.message() : "something else stands there";
                return fmt::format("the folder {} cannot be made: {}", fs::absolute(folder, problem).string(), reason);
            },
            "a folder"};
}

CLI::Validator IsSize()
{
    return {[](const std::string& text) {
                try
                {
                    // The size is parsed only for its exception, whose text becomes the
                    // validator's answer.
                    ParseSize(text);
                    return std::string();
                }
                catch (const std::exception& error)
                {
                    return std::string(error.what());
                }
            },
            "WxH"};
}

int UsageError(const CLI::App& app, std::string_view problem)
{
    fmt::print(stderr, "{}: {}\n{}", app.get_name(), problem, CLI::Formatter().make_usage(&app, app.get_name()));
    return USAGE_ERROR;
}

std::optional<int> Parse(CLI::App& app, int argc, char** argv)
{
    // A flag is set by its name alone: "--dev=0" would otherwise be taken, and as one might not expect.
    for (int i = 1; i < argc; ++i)
    {
        const std::string_view argument = argv[i];
        // After a bare "--" everything is positional, even if it looks like an option.
        if (argument == "--")
            break;
        const std::size_t equals = argument.find('=');
        if (!argument.starts_with("--") || equals == std::string_view::npos)
            continue;
        const std::string name(argument.substr(0, equals));
        // An option that expects no value is a flag: "--dev=0" is refused, while "--size=540x1170"
        // passes if that option takes a value. An unknown name gives null here and is left for the
        // parser to report.
        if (const CLI::Option* option = app.get_option_no_throw(name); option && option->get_expected_max() == 0)
            return UsageError(app, fmt::format("{} is a flag, which takes no value: {}", name, argument));
    }

    try
    {
        app.parse(argc, argv);
        return std::nullopt;
    }
    catch (const CLI::Success& done)
    {
        return app.exit(done);
    }
    catch (const CLI::ParseError& error)
    {
        return UsageError(app, error.what());
    }
}

} // namespace commandline

} // namespace cellblock
