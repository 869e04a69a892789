#include "engine/device/FilePreferences.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <utility>

namespace cellblock
{

namespace fs = std::filesystem;

namespace
{

constexpr std::string_view CURRENT_FILE = "preferences.json";
constexpr std::string_view PREVIOUS_FILE = "preferences.previous.json";
constexpr std::string_view NEXT_FILE = "preferences.next.json";
constexpr std::string_view COPY_FILE = "preferences.wiped.json";
constexpr std::string_view LOCK_FILE = "lock";

} // namespace

FilePreferences::FilePreferences(const fs::path& folder, Log& log) : _folder(folder), _log(log)
{
    try
    {
        fs::create_directories(folder);
        if (!_lock.emplace(folder / LOCK_FILE, O_RDWR | O_CREAT).TryLock())
            throw std::runtime_error(fmt::format("another copy of the game is using {}", folder.string()));

        const FileHandle probe(folder / NEXT_FILE, O_WRONLY | O_CREAT);
        fs::remove(folder / NEXT_FILE);
        // What was loaded is on the disk, whichever file it came from, and is what the next start loads again.
        if (TryLoad(folder / CURRENT_FILE) || TryLoad(folder / PREVIOUS_FILE))
            _flushed = _values;
    }
    catch (const std::system_error& error)
    {
        throw std::runtime_error(
            fmt::format("the data folder {} cannot be used: {}", folder.string(), error.code().message()));
    }
}

void FilePreferences::Flush()
{
    if (_values == _flushed)
        return;

    try
    {
        WriteTo(_folder / NEXT_FILE);
        if (fs::exists(_folder / CURRENT_FILE))
            fs::rename(_folder / CURRENT_FILE, _folder / PREVIOUS_FILE);
        fs::rename(_folder / NEXT_FILE, _folder / CURRENT_FILE);
        FileHandle(_folder, O_RDONLY | O_DIRECTORY).Sync();
        _flushed = _values;
        _isFailing = false;
    }
    catch (const std::system_error& error)
    {
        if (!std::exchange(_isFailing, true))
            _log.Error(fmt::format("The game cannot be saved: {}", error.what()));
    }
}

void FilePreferences::KeepCopy()
{
    _log.Guard([this] { WriteTo(_folder / COPY_FILE); });
}

fs::path FilePreferences::DefaultFolder(std::string_view application)
{
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && fs::path(data).is_absolute())
        return fs::path(data) / application;

    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local/share" / application;
}

std::optional<FilePreferences::Values> FilePreferences::Parse(std::string_view text)
{
    const auto document = nlohmann::json::parse(text, nullptr, false);
    if (!document.is_object() || !std::ranges::all_of(document, &nlohmann::json::is_string))
        return std::nullopt;
    return document.get<Values>();
}

bool FilePreferences::TryLoad(const fs::path& file)
{
    if (!fs::exists(file))
        return false;

    std::ostringstream text;
    text << std::ifstream(file, std::ios::binary).rdbuf();
    if (std::optional<Values> values = Parse(text.str()))
    {
        _values = std::move(*values);
        return true;
    }

    const fs::path aside = file.string() + ".damaged";
    fs::rename(file, aside);
    _log.Warning(fmt::format("{} is damaged and was set aside as {}", file.string(), aside.filename().string()));
    return false;
}

void FilePreferences::WriteTo(const fs::path& file) const
{
    FileHandle output(file, O_WRONLY | O_CREAT | O_TRUNC);
    output.Write(nlohmann::json(_values).dump(1, ' ', false, nlohmann::json::error_handler_t::replace));
    output.Sync();
}

} // namespace cellblock
