#pragma once

#include "engine/base/Names.h"

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace cellblock
{

/// A named value of an analytics event. It may have no value.
struct AnalyticsParameter
{
    std::string Name;
    std::variant<std::monostate, std::string, std::int64_t, double> Value;
};

using AnalyticsParameters = std::vector<AnalyticsParameter>;

/// Analytics get a member of an enumeration by its name.
template <Enumeration Enum>
std::string NameText(Enum value)
{
    return std::string(EnumName(value));
}

} // namespace cellblock
