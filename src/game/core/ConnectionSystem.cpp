/*
 * Asks the game's host for an answer and reports the outcome through Connected. When asked to, it
 * also reads the server's time from the date header, and Tick then moves that time on by each
 * frame's length.
 */
#include "game/core/ConnectionSystem.h"

#include "engine/device/IWebRequests.h"
#include "game/core/ProjectSettings.h"

#include <fmt/chrono.h>

#include <iomanip>
#include <sstream>

namespace cellblock
{

namespace
{

std::optional<CalendarTime> ParseHttpDate(const std::string& text)
{
    using namespace std::chrono;
    constexpr int LAST_YEAR = 2200; // A CalendarTime reaches little further.

    std::tm parts{};
    std::istringstream stream(text);
    stream.imbue(std::locale::classic());
    stream >> std::get_time(&parts, "%a, %d %b %Y %H:%M:%S GMT");

    // std::tm counts years from 1900 and months from 0, so March 2024 arrives as 124 and 2.
    const year_month_day date = year(parts.tm_year + 1900) / (parts.tm_mon + 1) / parts.tm_mday;
    if (!stream || !date.ok() || date.year() < 1970y || date.year() > year(LAST_YEAR))
        return std::nullopt;

    // Writing it back shows up what the parser lets pass: a text that is cut short, a wrong weekday.
    const sys_seconds time = sys_days(date) + hours(parts.tm_hour) + minutes(parts.tm_min) + seconds(parts.tm_sec);
    if (fmt::format("{:%a, %d %b %Y %H:%M:%S} GMT", fmt::gmtime(system_clock::to_time_t(time))) != text)
        return std::nullopt;
    return time;
}

} // namespace

void ConnectionSystem::RunCheckConnection(bool setTime)
{
    // Without settings there is no host to ask. The failure is raised before this call returns, so
    // listeners must subscribe first.
    if (!GetContainer().TryResolve<ProjectSettings>())
        return Connected.Raise(false);

    _web->Get(_projectSettings->Host, {this, [this, setTime](const WebResponse& response) {
                                           // The order matters: TakeTime runs only for a
                                           // successful answer and only with setTime, so other
                                           // checks leave ServerTime alone.
                                           Connected.Raise(response.IsSuccess() && (!setTime || TakeTime(response)));
                                       }});
}

void ConnectionSystem::Tick(float deltaTime)
{
    ServerTime += std::chrono::round<CalendarTime::duration>(std::chrono::duration<double>(deltaTime));
}

bool ConnectionSystem::TakeTime(const WebResponse& response)
{
    const auto header = response.Headers.find("date");
    const auto time = header == response.Headers.end() ? std::nullopt : ParseHttpDate(header->second);
    // A missing or malformed date keeps the time reached so far.
    ServerTime = time.value_or(ServerTime);
    return time.has_value();
}

} // namespace cellblock
