#pragma once

#include <filesystem>
#include <vector>

namespace cellblock
{

/// The folders to read content from: `chosen` or, if that is empty, the installed content or else the source tree's;
/// then what the build has baked. Throws if there is no content there.
std::vector<std::filesystem::path> ContentFolders(const std::filesystem::path& chosen = {});

} // namespace cellblock
