/*
 * Chooses the content folder and the baked folder, in that order. An installation found relative
 * to the program replaces both of the build's folders.
 */
#include "app/host/ContentFolders.h"

#include <fmt/format.h>

#include <stdexcept>
#include <system_error>

namespace cellblock
{

namespace fs = std::filesystem;

std::vector<fs::path> ContentFolders(const fs::path& chosen)
{
    std::error_code absent;
    const fs::path programFolder = fs::read_symlink("/proc/self/exe", absent).parent_path();
    const fs::path installed = (programFolder / CELLBLOCK_INSTALLED_DATA).lexically_normal();
    std::vector<fs::path> folders{CELLBLOCK_CONTENT_DIR, CELLBLOCK_BAKED_DIR};
    if (fs::is_directory(installed, absent))
        folders = {installed / "content", installed / "baked"};

    // Only the content is replaced; the baked folder stays the one selected above.
    if (!chosen.empty())
        folders.front() = fs::absolute(chosen).lexically_normal();
    // Of the two folders, only the first must exist here.
    if (!fs::is_directory(folders.front(), absent))
        throw std::runtime_error(fmt::format("there is no content folder {}", folders.front().string()));
    return folders;
}

} // namespace cellblock
