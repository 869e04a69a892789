#include "engine/device/MemoryPreferences.h"

namespace cellblock
{

std::optional<std::string> MemoryPreferences::GetString(const std::string& key) const
{
    const auto entry = _values.find(key);
    return entry == _values.end() ? std::nullopt : std::optional(entry->second);
}

} // namespace cellblock
