#pragma once

#include "sdk/AnalyticsParameter.h"

#include <filesystem>
#include <string_view>

namespace cellblock
{

/// Where the analytics stand-ins put their events: one JSON object to a line. A full file is set aside in the place of
/// the one before it, so there are never more than two.
class AnalyticsFile
{
public:
    static constexpr std::uintmax_t MAX_BYTES = 1 << 20;

    /// With an empty path nothing is kept.
    explicit AnalyticsFile(std::filesystem::path path) : _path(std::move(path)) {}

    /// A failure to write loses the event and nothing else.
    void Append(std::string_view service, std::string_view name, const AnalyticsParameters& parameters);

private:
    std::filesystem::path _path;
};

} // namespace cellblock
