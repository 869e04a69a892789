/*
 * Stores the preferences as a JSON object of strings and keeps older copies to return to. The
 * constructor locks the folder, reads every copy, probes for write access, completes an
 * interrupted flush and then loads the first copy that parses. Flush writes a separate file and
 * renames it into place, so a crash leaves either the old save or a complete new one to be found
 * at the next start. `_values` is the live content, `_flushed` what was last loaded or stored, and
 * `_inUse` the index in COPIES that FallBack and OlderValues count on from.
 */
#include "engine/device/FilePreferences.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <utility>
#include <vector>

namespace cellblock
{

namespace fs = std::filesystem;

namespace
{

// These two index COPIES, so its order must not change without them.
constexpr std::size_t CURRENT = 0;
constexpr std::size_t PREVIOUS = 1;
constexpr std::string_view NEXT_FILE = "preferences.next.json";
constexpr std::string_view PROBE_FILE = "preferences.probe";
constexpr std::string_view LOCK_FILE = "lock";

/// The whole file, or nothing if there is none. A file that is there but cannot be read stops the game, which must not
/// take it for a missing or damaged one and write over it.
std::optional<std::string> ReadIfAny(const fs::path& file)
{
    // The result is a plain runtime_error, not a system_error, so the catch below does not wrap it
    // a second time.
    const auto refuse = [&file](std::string_view reason) {
        return std::runtime_error(
            fmt::format("the saved game {} cannot be read: {}. It was left as it is.", file.string(), reason));
    };
    try
    {
        // A missing file gives a status, but a failed lookup throws, so a file that cannot be
        // examined is not taken for an absent one.
        const fs::file_status status = fs::status(file);
        if (!fs::exists(status))
            return std::nullopt;
        if (fs::is_directory(status))
            throw refuse("it is a folder");
        if (!fs::is_regular_file(status))
            throw refuse("it is not a plain file");
        return FileHandle(file, O_RDONLY).ReadAll();
    }
    catch (const std::system_error& error)
    {
        throw refuse(error.code().message());
    }
}

/// The home folder of the account that runs the game, from the password database.
std::optional<fs::path> AccountHome()
{
    constexpr long FALLBACK_BUFFER = 16'384;
    const long suggested = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(static_cast<std::size_t>(suggested > 0 ? suggested : FALLBACK_BUFFER));
    passwd account{};
    passwd* found = nullptr;
    // ERANGE means that the buffer was too small, so it doubles, from 16384 to 32768 for instance.
    // The strings in `account` point into it, which is why the result is copied into a path before
    // returning.
    while (getpwuid_r(getuid(), &account, buffer.data(), buffer.size(), &found) == ERANGE)
        buffer.resize(buffer.size() * 2);
    if (!found || !found->pw_dir || !fs::path(found->pw_dir).is_absolute())
        return std::nullopt;
    return fs::path(found->pw_dir);
}

/// In a few words for the player, by the localisation's token.
FlushFailure Reason(const std::system_error& error, const fs::path& folder)
{
    const int code = error.code().value();
    if (code == ENOSPC || code == EDQUOT)
        return {"SAVE_DISK_FULL"};
    if (code == EACCES || code == EPERM || code == EROFS)
        return {"SAVE_FOLDER_NOT_WRITABLE", folder.string()};
    if (code == EISDIR)
        return {"SAVE_FOLDER_IN_PLACE_OF_FILE"};
    return {.Detail = error.code().message()};
}

} // namespace

const std::array<std::string_view, 3> FilePreferences::COPIES = {"preferences.json", "preferences.previous.json",
                                                                 "preferences.wiped.json"};

FilePreferences::FilePreferences(const fs::path& folder, Log& log) : _folder(folder), _log(log)
{
    try
    {
        fs::create_directories(folder);
        // The lock comes before the reading, so that no other game changes the files in between.
        // `_lock` holds it as long as this object lives.
        if (!_lock.emplace(folder / LOCK_FILE, O_RDWR | O_CREAT).TryLock())
            throw std::runtime_error(fmt::format("another copy of the game is using {}", folder.string()));

        // Every copy is read before any file is changed.
        const std::optional<std::string> next = ReadIfAny(folder / NEXT_FILE);
        for (std::size_t copy = 0; copy < COPIES.size(); ++copy)
            ReadIfAny(File(copy));

        // Creating and removing a file shows that the folder can be changed before any save is
        // renamed.
        const FileHandle probe(folder / PROBE_FILE, O_WRONLY | O_CREAT);
        fs::remove(folder / PROBE_FILE);

        // This may put a newer save in the place of the current file, so it has to come before the
        // loop that loads it.
        FinishInterruptedFlush(next);
        // Stops at the first copy that parses. If the current file is damaged and the previous one
        // whole, the first is set aside and `_inUse` becomes 1.
        for (std::size_t copy = 0; copy < COPIES.size() && !_inUse; ++copy)
        {
            if (const std::optional<std::string> text = ReadIfAny(File(copy)))
                LoadFrom(copy, *text);
        }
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
    {
        _flushProblem.reset();
        return;
    }

    try
    {
        // The new save is complete and synced before an old file moves. Killed between the two
        // renames, the folder has no current file, but the next start finds this one and finishes
        // the job.
        WriteTo(_folder / NEXT_FILE);
        // There is no current file at the first save or after it was set aside; the previous copy
        // then stays where it is.
        if (fs::exists(File(CURRENT)))
            fs::rename(File(CURRENT), File(PREVIOUS));
        fs::rename(_folder / NEXT_FILE, File(CURRENT));
        // Syncing the folder makes the renames themselves last through a power cut.
        FileHandle(_folder, O_RDONLY | O_DIRECTORY).Sync();
        // Only now do the values count as stored. After an earlier exception `_flushed` still
        // differs, so the next Flush tries again.
        CopyInPlace(_flushed, _values);
        _flushProblem.reset();
        _inUse = CURRENT;
    }
    catch (const std::system_error& error)
    {
        _flushProblem = Reason(error, _folder);
    }
}

void FilePreferences::KeepCopy()
{
    // Taken from the live values, so changes not yet flushed are in the copy too.
    if (!_values.empty())
        _log.Guard([this] { WriteTo(File(COPIES.size() - 1)); });
}

bool FilePreferences::FallBack()
{
    // Worked out before `_inUse` is emptied below. With copy 0 in use the search starts at 1; with
    // none in use it starts past the end, and the result is false.
    const std::size_t first = _inUse ? *_inUse + 1 : COPIES.size();
    // The exchange empties `_inUse` even if the rename then fails, and the loop below needs it
    // empty to run.
    if (_inUse)
        _log.Guard([this] { SetAside(File(*std::exchange(_inUse, std::nullopt))); });
    _values.clear();
    _flushed.clear();

    for (std::size_t copy = first; copy < COPIES.size() && !_inUse; ++copy)
    {
        _log.Guard([&] {
            if (const std::optional<std::string> text = ReadIfAny(File(copy)))
                LoadFrom(copy, *text);
        });
    }
    return _inUse.has_value();
}

std::vector<std::string> FilePreferences::OlderValues(const std::string& key) const
{
    std::vector<std::string> values;
    for (std::size_t copy = _inUse ? *_inUse + 1 : COPIES.size(); copy < COPIES.size(); ++copy)
    {
        std::optional<Values> older;
        // Parses directly instead of through LoadFrom, which would set a damaged copy aside and
        // replace the live values.
        _log.Guard([&] {
            if (const std::optional<std::string> text = ReadIfAny(File(copy)))
                older = Parse(*text);
        });
        if (!older)
            continue;
        if (const auto entry = older->find(key); entry != older->end())
            values.push_back(entry->second);
    }
    return values;
}

fs::path FilePreferences::DefaultFolder(std::string_view application)
{
    // A relative path is passed over, as its meaning would change with the working directory.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && fs::path(data).is_absolute())
        return fs::path(data) / application;
    if (const char* home = std::getenv("HOME"); home && fs::path(home).is_absolute())
        return fs::path(home) / ".local/share" / application;
    if (const std::optional<fs::path> home = AccountHome())
        return *home / ".local/share" / application;
    throw std::runtime_error("there is no folder to save the game in: neither HOME nor XDG_DATA_HOME is set, and the "
                             "account has no home folder. Set one of them, or give a folder with --data-dir");
}

std::optional<FilePreferences::Values> FilePreferences::Parse(std::string_view text)
{
    // With exceptions turned off, bad JSON gives a discarded value, which is no object and fails
    // the next test.
    const auto document = nlohmann::json::parse(text, nullptr, false);
    // Each value must be a string: {"a": "1"} is a store and {"a": 1} is not. An empty object
    // passes.
    if (!document.is_object() || !std::ranges::all_of(document, &nlohmann::json::is_string))
        return std::nullopt;
    return document.get<Values>();
}

// A flush writes the next file whole and then renames. Killed after the writing, it leaves the newest save in the next
// file; killed before, a file cut short, which is dropped.
void FilePreferences::FinishInterruptedFlush(const std::optional<std::string>& next)
{
    if (!next)
        return;

    const bool hasCurrent = fs::exists(File(CURRENT));
    if (!Parse(*next))
    {
        // Beside a current file the broken one is only a write cut short. Without one it is kept
        // under a damaged name instead of being deleted.
        if (hasCurrent)
            fs::remove(_folder / NEXT_FILE);
        else
            SetAside(_folder / NEXT_FILE);
        return;
    }

    // Repeats the renames of Flush. If the flush had already moved the current file, this step is
    // skipped and the previous copy is not replaced.
    if (hasCurrent)
        fs::rename(File(CURRENT), File(PREVIOUS));
    fs::rename(_folder / NEXT_FILE, File(CURRENT));
    _log.Warning(fmt::format("The last save was found in {} and is used", NEXT_FILE));
}

bool FilePreferences::LoadFrom(std::size_t copy, std::string_view text)
{
    std::optional<Values> values = Parse(text);
    if (!values)
    {
        SetAside(File(copy));
        return false;
    }
    _values = std::move(*values);
    // Equal maps make Flush do nothing until a value changes.
    _flushed = _values;
    _inUse = copy;
    return true;
}

void FilePreferences::SetAside(const fs::path& file)
{
    ++_setAsideCount;
    for (int number = 1;; ++number)
    {
        const fs::path aside =
            fmt::format("{}{}.damaged", file.string(), number == 1 ? "" : fmt::format(".{}", number));
        // A rename would silently replace an existing file, so the first free name is used:
        // preferences.json.damaged, then preferences.json.2.damaged.
        if (fs::exists(aside))
            continue;

        fs::rename(file, aside);
        _log.Warning(fmt::format("{} is damaged and was set aside as {}", file.string(), aside.filename().string()));
        return;
    }
}

void FilePreferences::WriteTo(const fs::path& file) const
{
    FileHandle output(file, O_WRONLY | O_CREAT | O_TRUNC);
    // Invalid UTF-8 is written as the replacement character. By default dump would throw a JSON
    // exception, which the catch in Flush does not cover.
    output.Write(nlohmann::json(_values).dump(1, ' ', false, nlohmann::json::error_handler_t::replace));
    // Flush renames this file next, so its content has to be on the disk before its name changes.
    output.Sync();
}

} // namespace cellblock
