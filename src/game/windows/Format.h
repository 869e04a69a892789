#pragma once

#include <fmt/format.h>

#include <string>

namespace cellblock
{

/// A number with the digits that a float can vouch for, and no trailing zeros: 12, 1.4, 10.8.
inline std::string FormatNumber(float value)
{
    return fmt::format("{0:.7g}", value);
}

} // namespace cellblock
