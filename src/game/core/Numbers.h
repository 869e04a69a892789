#pragma once

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string_view>

namespace cellblock
{

/// Toward zero. What an int cannot hold becomes the nearest value that it can.
inline int TruncateToInt(double value)
{
    using Limits = std::numeric_limits<int>;
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

inline int FloorToInt(double value)
{
    return TruncateToInt(std::floor(value));
}

inline int CeilToInt(double value)
{
    return TruncateToInt(std::ceil(value));
}

/// Nothing unless the whole text is a number.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text)
{
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

} // namespace cellblock
