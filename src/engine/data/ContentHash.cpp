/*
 * Hashes folders of files into 128 bits. HashOfFolders sorts the files of each folder and feeds
 * their count, names and bytes to one Fingerprint, which mixes them eight bytes at a time into two
 * running words. Both words depend on the order of what is added, and Hex blends them without
 * changing them.
 */
#include "engine/data/ContentHash.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace cellblock
{

namespace fs = std::filesystem;

namespace
{

constexpr std::uint64_t FIRST_FACTOR = 0x9e3779b97f4a7c15;
constexpr std::uint64_t SECOND_FACTOR = 0xc2b2ae3d27d4eb4f;

// The bits must lie between 1 and 63, since shifting a 64-bit word by 64 is undefined.
std::uint64_t Rotate(std::uint64_t word, int bits)
{
    return (word << bits) | (word >> (64 - bits));
}

/// Spreads every bit over the whole word.
std::uint64_t Finish(std::uint64_t word)
{
    word = (word ^ (word >> 30)) * 0xbf58476d1ce4e5b9;
    word = (word ^ (word >> 27)) * 0x94d049bb133111eb;
    return word ^ (word >> 31);
}

/// Into one buffer for all the files: the game hashes its content at every start.
void ReadWhole(const fs::path& file, std::string& bytes)
{
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat status{};
    bool isRead = descriptor >= 0 && ::fstat(descriptor, &status) == 0;
    // The string keeps its capacity when it shrinks, so later files seldom need a new allocation.
    // An empty file skips the loop and counts as read.
    bytes.resize(isRead ? static_cast<std::size_t>(status.st_size) : 0);
    for (std::size_t at = 0; isRead && at < bytes.size();)
    {
        const ssize_t got = ::read(descriptor, bytes.data() + at, bytes.size() - at);
        // Reaching the end too early gives 0 and counts as a failure, so a file that shrinks
        // meanwhile throws instead of being hashed with bytes that were not read from it.
        isRead = got > 0;
        at += static_cast<std::size_t>(std::max<ssize_t>(got, 0));
    }
    // Closed before the throw, or each failure would leak a descriptor.
    if (descriptor >= 0)
        ::close(descriptor);
    if (!isRead)
        throw std::runtime_error(fmt::format("{} cannot be read", file.string()));
}

} // namespace

void Fingerprint::Mix(std::uint64_t word)
{
    _first = Rotate((_first ^ word) * FIRST_FACTOR, 29);
    _second = Rotate(_second + word, 31) * SECOND_FACTOR;
}

void Fingerprint::Add(std::string_view bytes)
{
    // The last word is filled up with zeros, so "a" and "a" followed by a zero byte would mix
    // alike without their lengths.
    Add(static_cast<std::uint64_t>(bytes.size()));
    std::size_t at = 0;
    for (; at + sizeof(std::uint64_t) <= bytes.size(); at += sizeof(std::uint64_t))
    {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes.data() + at, sizeof word);
        Mix(word);
    }
    std::uint64_t rest = 0;
    // Takes the 0 to 7 bytes left over: 11 bytes mix as the length, one full word and a word with
    // the last 3.
    std::memcpy(&rest, bytes.data() + at, bytes.size() - at);
    Mix(rest);
}

void Fingerprint::Add(std::uint64_t number)
{
    Mix(number);
}

std::string Fingerprint::Hex() const
{
    return fmt::format("{:016x}{:016x}", Finish(_first ^ Rotate(_second, 17)), Finish(_second ^ _first));
}

std::string HashOfFolders(const std::vector<fs::path>& folders)
{
    Fingerprint print;
    std::string bytes;
    for (const fs::path& folder : folders)
    {
        std::vector<fs::path> files;
        std::error_code absent;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder, absent))
        {
            if (entry.is_regular_file())
                files.push_back(entry.path().lexically_relative(folder));
        }
        // The walk comes in no particular order, and the fingerprint depends on the order.
        std::ranges::sort(files);
        // The count marks where a folder ends, so moving a file from one folder to the next
        // changes the input.
        print.Add(files.size());
        for (const fs::path& file : files)
        {
            print.Add(file.generic_string());
            ReadWhole(folder / file, bytes);
            print.Add(bytes);
        }
    }
    return print.Hex();
}

} // namespace cellblock
