/*
 * Provides plain text helpers that ignore the locale.
 */
#include "game/core/Strings.h"

namespace cellblock
{

std::string ToLower(std::string_view text)
{
    std::string lower(text);
    for (char& letter : lower)
    {
        if (letter >= 'A' && letter <= 'Z')
            letter = static_cast<char>(letter - 'A' + 'a');
    }
    return lower;
}

// The pieces point into the given text, which must outlive them. "a,,b" gives "a", "" and "b", and
// an empty text gives one empty piece.
std::vector<std::string_view> Split(std::string_view text, char separator)
{
    std::vector<std::string_view> pieces;
    for (std::size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator))
    {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.push_back(text);
    return pieces;
}

} // namespace cellblock
