#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace cellblock
{

/// An open file or folder, for what streams cannot do: locking, and waiting for the disk.
class FileHandle
{
public:
    /// Takes the flags of open(2). Every operation throws std::system_error when it fails.
    FileHandle(std::filesystem::path path, int flags);
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    ~FileHandle();

    void Write(std::string_view bytes);
    std::string ReadAll();
    void Sync();

    /// False if someone else holds the lock. It ends with this handle, or with the process.
    bool TryLock();

private:
    [[noreturn]] void Fail() const;

    std::filesystem::path _path;
    int _descriptor;
};

} // namespace cellblock
