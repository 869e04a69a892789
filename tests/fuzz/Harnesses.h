#pragma once

#include <span>
#include <string_view>

namespace cellblock
{

/// Feeds one reader of outside input. Refusing the input is fine; crashing, hanging or throwing anything else is not.
struct Harness
{
    /// Also the name of its folder under cases/.
    std::string_view Name;
    void (*Run)(std::string_view input);
};

std::span<const Harness> Harnesses();

} // namespace cellblock
