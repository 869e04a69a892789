#pragma once

#include "engine/device/IPreferences.h"

#include <map>

namespace cellblock
{

/// A store that lives in memory only. Like a real one, it loses in a crash what was not flushed.
class MemoryPreferences : public IPreferences
{
public:
    using Values = std::map<std::string, std::string>;

    std::optional<std::string> GetString(const std::string& key) const override;
    void SetString(const std::string& key, std::string value) override { _values[key] = std::move(value); }
    void DeleteAll() override { _values.clear(); }
    void Flush() override { _flushed = _values; }
    void KeepCopy() override { _copy = _values; }

    void DropUnflushed() { _values = _flushed; }
    const Values& KeptCopy() const { return _copy; }

protected:
    Values _values;
    Values _flushed;

private:
    Values _copy;
};

} // namespace cellblock
