#pragma once

#include "engine/base/Log.h"
#include "engine/device/FileHandle.h"
#include "engine/device/MemoryPreferences.h"

#include <array>

namespace cellblock
{

/// The store as one file in a data folder, replaced whole at every flush. The file before it and a copy kept before a
/// wipe stay, and are used when the newer ones are damaged. A damaged file is set aside under a name of its own, never
/// deleted or overwritten.
class FilePreferences final : public MemoryPreferences
{
public:
    /// Creates the folder and loads the newest copy that is whole. Throws, with a message for the player and before it
    /// has changed any file, if a copy cannot be read, the folder cannot be written, or another game has it.
    FilePreferences(const std::filesystem::path& folder, Log& log);

    /// A failure leaves the old files as they were.
    void Flush() override;
    void KeepCopy() override;
    bool FallBack() override;
    std::vector<std::string> OlderValues(const std::string& key) const override;

    /// `$XDG_DATA_HOME/<application>`, or the same under `~/.local/share`, where `~` is `$HOME` or, without it, the
    /// account's home folder. Throws if there is none.
    static std::filesystem::path DefaultFolder(std::string_view application);

    /// Nothing if the text is no store.
    static std::optional<Values> Parse(std::string_view text);

private:
    /// The copies in the order in which they are tried: the newest, the one before it, the one kept before a wipe.
    static const std::array<std::string_view, 3> COPIES;

    void FinishInterruptedFlush(const std::optional<std::string>& next);
    bool LoadFrom(std::size_t copy, std::string_view text);
    void SetAside(const std::filesystem::path& file);
    void WriteTo(const std::filesystem::path& file) const;
    std::filesystem::path File(std::size_t copy) const { return _folder / COPIES.at(copy); }

    std::filesystem::path _folder;
    Log& _log;
    std::optional<FileHandle> _lock;

    /// Which of the copies the values came from; none for an empty store.
    std::optional<std::size_t> _inUse;
};

} // namespace cellblock
