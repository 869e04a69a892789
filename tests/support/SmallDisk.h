#pragma once

#include "support/TemporaryFolder.h"

#include <sys/mount.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <string>

namespace cellblock
{

/// A filesystem of its own, a few kilobytes in size, that can be filled to the brim. Mounting it needs the right to,
/// which `Problem` says is missing when it could not be had.
class SmallDisk
{
public:
    explicit SmallDisk(int kilobytes = 64)
    {
        const std::string options = "size=" + std::to_string(kilobytes) + "k";
        if (mount("tmpfs", _folder.Path().c_str(), "tmpfs", 0, options.c_str()) != 0)
            _problem = std::string("a small disk cannot be mounted here: ") + std::strerror(errno);
    }

    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    ~SmallDisk()
    {
        if (_problem.empty())
            umount2(_folder.Path().c_str(), MNT_DETACH);
    }

    /// Empty if the disk is there.
    const std::string& Problem() const { return _problem; }
    const std::filesystem::path& Path() const { return _folder.Path(); }

    /// Takes up every byte that is left, in a file of its own.
    void Fill() const
    {
        std::ofstream filler(Path() / "filler", std::ios::binary);
        const std::string block(1024, 'x');
        while (filler.write(block.data(), static_cast<std::streamsize>(block.size())))
            filler.flush();
        for (std::ofstream byte(Path() / "filler", std::ios::binary | std::ios::app); byte.put('x').flush();)
            ;
    }

    void Free() const { std::filesystem::remove(Path() / "filler"); }

private:
    TemporaryFolder _folder;
    std::string _problem;
};

} // namespace cellblock
