#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace cellblock
{

/// The fingerprint of the content that the build has checked, which this program ships with.
extern const char SHIPPED_CONTENT[];

/// Whether the content in some folders has passed the check under this program. The shipped content has, at the build;
/// other content passes once for each version of its files, and is remembered in the user's cache folder.
class CheckedContent
{
public:
    /// Reads every file of the folders, which takes a moment.
    CheckedContent(const std::vector<std::filesystem::path>& folders, std::filesystem::path cacheFolder);

    /// `$XDG_CACHE_HOME/<application>`, or the same under `~/.cache`.
    static std::filesystem::path DefaultCacheFolder(std::string_view application);

    bool HasPassed() const;

    /// For content that has just passed the check. A cache that cannot be written only means a check at the next
    /// start, so it is not an error.
    void Remember() const;

private:
    std::filesystem::path Mark() const;

    std::string _content;
    std::filesystem::path _cacheFolder;
};

} // namespace cellblock
