#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cellblock
{

/// Why a flush could not store the changes: a token of the localisation, and what the text of the token fills in
/// (a folder's path). Without a token, the detail is the system's own words.
struct FlushFailure
{
    std::string Token;
    std::string Detail;

    bool operator==(const FlushFailure&) const = default;
};

/// The device's key-value store. Changes last only once they are flushed.
class IPreferences
{
public:
    virtual ~IPreferences() = default;

    virtual std::optional<std::string> GetString(const std::string& key) const = 0;
    virtual void SetString(const std::string& key, std::string_view value) = 0;
    virtual void DeleteAll() = 0;

    /// A flush that fails keeps what was stored before, and says why in FlushProblem.
    virtual void Flush() = 0;

    /// Why the last flush could not store the changes; nothing once one has.
    virtual std::optional<FlushFailure> FlushProblem() const = 0;

    /// Keeps a copy of the store as it is now, for someone to look into after it has been wiped. An empty store
    /// keeps nothing, so that it cannot take the place of a copy worth having.
    virtual void KeepCopy() = 0;

    /// For a store whose content the game could not use: sets the copy in use aside, where nothing overwrites it,
    /// and goes back to the newest older copy. False, with the store left empty, when there is none.
    virtual bool FallBack() = 0;

    /// The key's value in each copy older than the one in use, newest first, for the game to judge whether one of them
    /// is worth falling back to. A copy without the key, or that is no store, gives nothing. Changes nothing.
    virtual std::vector<std::string> OlderValues(const std::string& key) const = 0;

    /// How many copies have been set aside as damaged since the store was opened, by FallBack or because they were
    /// no store at all.
    virtual int SetAsideCount() const = 0;

    bool HasKey(const std::string& key) const { return GetString(key).has_value(); }
    int GetInt(const std::string& key, int fallback = 0) const;
    void SetInt(const std::string& key, int value) { SetString(key, std::to_string(value)); }
};

} // namespace cellblock
