/*
 * Wraps one POSIX descriptor from open to close and turns failed calls into exceptions that carry
 * errno and the path. Reads and writes interrupted by a signal are retried.
 */
#include "engine/device/FileHandle.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <system_error>

namespace cellblock
{

FileHandle::FileHandle(std::filesystem::path path, int flags)
    : _path(std::move(path)), _descriptor(open(_path.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR))
{
    // A constructor that throws gets no destructor call, so close never sees a negative
    // descriptor.
    if (_descriptor < 0)
        Fail();
}

FileHandle::~FileHandle()
{
    close(_descriptor);
}

void FileHandle::Write(std::string_view bytes)
{
    while (!bytes.empty())
    {
        // The system may take fewer bytes than offered: if it takes 4 of 10, the loop goes on with
        // the other 6.
        const ssize_t written = write(_descriptor, bytes.data(), bytes.size());
        if (written >= 0)
            bytes.remove_prefix(static_cast<std::size_t>(written));
        else if (errno != EINTR)
            Fail();
    }
}

std::string FileHandle::ReadAll()
{
    std::string bytes;
    char buffer[BUFSIZ];
    for (;;)
    {
        const ssize_t read = ::read(_descriptor, buffer, sizeof(buffer));
        if (read > 0)
            bytes.append(buffer, static_cast<std::size_t>(read));
        else if (read == 0)
            return bytes;
        else if (errno != EINTR)
            Fail();
    }
}

void FileHandle::Sync()
{
    if (fsync(_descriptor) != 0)
        Fail();
}

bool FileHandle::TryLock()
{
    if (flock(_descriptor, LOCK_EX | LOCK_NB) == 0)
        return true;
    // This code means that another handle has the lock; other errors are real failures.
    if (errno != EWOULDBLOCK)
        Fail();
    return false;
}

void FileHandle::Fail() const
{
    // Reads errno, so it must be called before another call can overwrite it.
    throw std::system_error(errno, std::generic_category(), _path.string());
}

} // namespace cellblock
