#pragma once

#include "engine/base/Math.h"

#include <filesystem>
#include <string>
#include <vector>

namespace cellblock
{

/// The folders to read content from: `chosen` or, if that is empty, the installed content or else the source tree's;
/// then what the build has baked. Throws if there is no content there.
std::vector<std::filesystem::path> ContentFolders(const std::filesystem::path& chosen = {});

/// Reads "540x1170". Throws if it is no size that a window could have.
glm::ivec2 ParseSize(const std::string& text);

} // namespace cellblock
