#pragma once

#include "engine/device/IPreferences.h"

#include <map>
#include <vector>

namespace cellblock
{

/// A store that lives in memory only. Like a real one, it loses in a crash what was not flushed, and keeps the copy it
/// flushed before the last one.
class MemoryPreferences : public IPreferences
{
public:
    using Values = std::map<std::string, std::string>;

    /// While set, every flush fails for this reason.
    std::optional<FlushFailure> FailsFlushes;

    std::optional<std::string> GetString(const std::string& key) const override;
    /// Written over the value before, in its room.
    void SetString(const std::string& key, std::string_view value) override { _values[key].assign(value); }
    void DeleteAll() override { _values.clear(); }
    void Flush() override;
    std::optional<FlushFailure> FlushProblem() const override { return _flushProblem; }
    void KeepCopy() override;
    bool FallBack() override;
    std::vector<std::string> OlderValues(const std::string& key) const override;
    int SetAsideCount() const override { return _setAsideCount; }

    void DropUnflushed() { _values = _flushed; }
    const Values& KeptCopy() const { return _copy; }
    const std::vector<Values>& SetAsideCopies() const { return _setAside; }

protected:
    /// Makes `to` equal to `from`; where both hold the same keys, each value is written over the one before, in its
    /// room.
    static void CopyInPlace(Values& to, const Values& from);

    Values _values;
    Values _flushed;
    std::optional<FlushFailure> _flushProblem;
    int _setAsideCount = 0;

private:
    Values _previous;
    Values _copy;
    std::vector<Values> _setAside;
};

} // namespace cellblock
