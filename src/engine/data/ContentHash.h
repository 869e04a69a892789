#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace cellblock
{

/// A fingerprint of bytes, to tell one version of the content from another. It is no defence against a forger.
class Fingerprint
{
public:
    void Add(std::string_view bytes);
    void Add(std::uint64_t number);

    /// 32 hexadecimal digits.
    std::string Hex() const;

private:
    void Mix(std::uint64_t word);

    std::uint64_t _first = 0x243f6a8885a308d3;
    std::uint64_t _second = 0x13198a2e03707344;
};

/// The fingerprint of every file in and below the folders, in their order: the names relative to each folder and the
/// bytes. Where the folders lie does not count, so an installed copy hashes as the folders it was copied from. A file
/// that cannot be read throws.
std::string HashOfFolders(const std::vector<std::filesystem::path>& folders);

} // namespace cellblock
