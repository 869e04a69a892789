/*
 * Keeps the live settings apart from three older states: the last flush, the one before it and a
 * kept copy. A flush makes the last flushed state the previous one. Falling back sets the live
 * values aside and takes up the previous flush, or else the kept copy.
 */
#include "engine/device/MemoryPreferences.h"

#include <algorithm>
#include <utility>

namespace cellblock
{

std::optional<std::string> MemoryPreferences::GetString(const std::string& key) const
{
    const auto entry = _values.find(key);
    return entry == _values.end() ? std::nullopt : std::optional(entry->second);
}

void MemoryPreferences::Flush()
{
    _flushProblem = FailsFlushes;
    if (_flushProblem || _values == _flushed)
        return;
    // The swap leaves the oldest map in _flushed, whose strings the copy can then overwrite.
    std::swap(_previous, _flushed);
    CopyInPlace(_flushed, _values);
}

void MemoryPreferences::CopyInPlace(Values& to, const Values& from)
{
    // Maps iterate in key order, so with equal keys both can be walked in step.
    if (!std::ranges::equal(to, from, {}, &Values::value_type::first, &Values::value_type::first))
    {
        to = from;
        return;
    }
    auto target = to.begin();
    for (const auto& [key, value] : from)
        (target++)->second = value;
}

void MemoryPreferences::KeepCopy()
{
    // An empty store leaves the earlier copy standing.
    if (!_values.empty())
        _copy = _values;
}

bool MemoryPreferences::FallBack()
{
    ++_setAsideCount;
    _setAside.push_back(std::exchange(_values, {}));
    for (Values* older : {&_previous, &_copy})
    {
        if (!older->empty())
        {
            // Moved out, not copied, so that falling back again at once does not return to the
            // same state.
            _values = _flushed = std::exchange(*older, {});
            return true;
        }
    }
    _values.clear();
    _flushed.clear();
    return false;
}

std::vector<std::string> MemoryPreferences::OlderValues(const std::string& key) const
{
    std::vector<std::string> values;
    for (const Values* older : {&_previous, &_copy})
    {
        if (const auto entry = older->find(key); entry != older->end())
            values.push_back(entry->second);
    }
    return values;
}

} // namespace cellblock
