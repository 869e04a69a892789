#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace cellblock
{

/// Changes the letters A to Z only.
std::string ToLower(std::string_view text);

/// The pieces between the separators, empty ones included.
std::vector<std::string_view> Split(std::string_view text, char separator);

} // namespace cellblock
