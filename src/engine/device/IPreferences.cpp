/*
 * Reads a stored string as an integer: "12ab" gives 12, while a missing, non-numeric or
 * overflowing value gives the fallback.
 */
#include "engine/device/IPreferences.h"

#include <charconv>

namespace cellblock
{

int IPreferences::GetInt(const std::string& key, int fallback) const
{
    int value = fallback;
    if (const auto text = GetString(key))
        std::from_chars(text->data(), text->data() + text->size(), value);
    return value;
}

} // namespace cellblock
