#pragma once

#include "engine/base/Log.h"
#include "engine/device/FileHandle.h"
#include "engine/device/MemoryPreferences.h"

namespace cellblock
{

/// The store as one file in a data folder, replaced whole at every flush. The file before it is kept, and is used when
/// the newest is damaged.
class FilePreferences final : public MemoryPreferences
{
public:
    /// Creates the folder. Throws, with a message for the player, if it cannot be written or another game has it.
    FilePreferences(const std::filesystem::path& folder, Log& log);

    /// A failure leaves the old file, and is logged once until a write succeeds again.
    void Flush() override;
    void KeepCopy() override;

    /// `$XDG_DATA_HOME/<application>`, or the same under `~/.local/share`.
    static std::filesystem::path DefaultFolder(std::string_view application);

    /// Nothing if the text is no store.
    static std::optional<Values> Parse(std::string_view text);

private:
    bool TryLoad(const std::filesystem::path& file);
    void WriteTo(const std::filesystem::path& file) const;

    std::filesystem::path _folder;
    Log& _log;
    std::optional<FileHandle> _lock;
    bool _isFailing = false;
};

} // namespace cellblock
