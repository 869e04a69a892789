/*
 * Parses hexadecimal colours into parts from 0 to 1.
 */
#include "engine/base/Color.h"

#include <charconv>
#include <cstdint>

namespace cellblock
{

std::optional<Color> Color::Parse(std::string_view text)
{
    if (text.starts_with('#'))
        text.remove_prefix(1);
    if (text.size() != 6 && text.size() != 8)
        return std::nullopt;

    std::uint32_t bits = 0;
    const char* const begin = text.data();
    const char* const end = begin + text.size();
    // Parsing stops at the first character that is no hex digit, so "12345G" is refused.
    if (std::from_chars(begin, end, bits, 16).ptr != end)
        return std::nullopt;
    // Without alpha digits the colour is opaque: FF8000 becomes FF8000FF.
    if (text.size() == 6)
        bits = bits << 8 | 0xFF;

    const auto part = [bits](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
    return Color{part(24), part(16), part(8), part(0)};
}

} // namespace cellblock
