#include "app/host/HostOptions.h"

#include <fmt/format.h>

#include <sstream>
#include <stdexcept>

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

    if (!chosen.empty())
        folders.front() = chosen;
    if (!fs::is_directory(folders.front(), absent))
        throw std::runtime_error(fmt::format("there is no content folder {}", folders.front().string()));
    return folders;
}

glm::ivec2 ParseSize(const std::string& text)
{
    constexpr int MIN_SIDE = 100;
    constexpr int MAX_SIDE = 8192;

    glm::ivec2 size;
    char times = 0;
    std::istringstream stream(text);
    if (!(stream >> size.x >> times >> size.y) || !stream.eof() || times != 'x' ||
        glm::clamp(size, MIN_SIDE, MAX_SIDE) != size)
    {
        throw std::runtime_error(
            fmt::format("\"{}\" is no size: expected WxH, each from {} to {}", text, MIN_SIDE, MAX_SIDE));
    }
    return size;
}

} // namespace cellblock
