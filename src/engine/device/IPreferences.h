#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace cellblock
{

/// The device's key-value store. Changes last only once they are flushed.
class IPreferences
{
public:
    virtual ~IPreferences() = default;

    virtual std::optional<std::string> GetString(const std::string& key) const = 0;
    virtual void SetString(const std::string& key, std::string value) = 0;
    virtual void DeleteAll() = 0;
    virtual void Flush() = 0;

    /// Keeps a copy of the store as it is now, for someone to look into after it has been wiped.
    virtual void KeepCopy() = 0;

    bool HasKey(const std::string& key) const { return GetString(key).has_value(); }
    int GetInt(const std::string& key, int fallback = 0) const;
    void SetInt(const std::string& key, int value) { SetString(key, std::to_string(value)); }
};

} // namespace cellblock
