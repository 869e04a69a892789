/*
 * Writes groups of files into a folder by way of drafts, and keeps a folder of sheets in step with
 * a given list. WriteFiles first writes a draft for each file and renames them only if all
 * succeeded. ReplaceSheets builds on it: it checks the folder, writes the new sheets and last
 * removes those not in the list.
 */
#include "sheets/SheetFiles.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <stdexcept>
#include <unistd.h>

namespace cellblock
{

namespace fs = std::filesystem;

namespace
{

// The extension must match exactly, so a file ending in .CSV is no sheet.
bool IsSheet(const fs::directory_entry& entry)
{
    return entry.is_regular_file() && entry.path().extension() == SHEET_EXTENSION;
}

// Turns a.csv into a.csv.new, which IsSheet does not match. Being in the same folder, it can be
// moved into place by a plain rename.
fs::path DraftOf(const fs::path& folder, const NamedText& file)
{
    return folder / (file.Name + ".new");
}

bool WriteNew(const fs::path& path, const std::string& text, bool isPrivate)
{
    // Removing first and then insisting on a new file makes the mode below take effect; an
    // existing file would keep its old permissions.
    fs::remove(path);
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, isPrivate ? 0600 : 0666);
    if (file < 0)
        return false;
    const bool isWhole = write(file, text.data(), text.size()) == std::ssize(text);
    // close comes first so that it runs even after a short write. Its result counts too, as some
    // file systems report a write error only then.
    return close(file) == 0 && isWhole;
}

} // namespace

std::vector<fs::path> ListSheets(const fs::path& folder)
{
    std::vector<fs::path> sheets;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
    {
        if (IsSheet(entry))
            sheets.push_back(entry.path());
    }
    std::ranges::sort(sheets);
    return sheets;
}

void WriteFiles(const fs::path& folder, const std::vector<NamedText>& files, bool isPrivate)
{
    fs::create_directories(folder);
    // The search does the writing: it stops at the first draft that fails, and reaching the end
    // means that all are written.
    const auto failed = std::ranges::find_if_not(
        files, [&](const NamedText& file) { return WriteNew(DraftOf(folder, file), file.Text, isPrivate); });

    for (const NamedText& file : files)
    {
        // Keeps a failed removal from throwing, so that the other drafts are still cleared and the
        // error below names the file that failed.
        std::error_code absent;
        if (failed == files.end())
            fs::rename(DraftOf(folder, file), folder / file.Name);
        else
            fs::remove(DraftOf(folder, file), absent);
    }
    if (failed != files.end())
        throw std::runtime_error(fmt::format("{} cannot be written", (folder / failed->Name).string()));
}

void ExpectOnlySheets(const fs::path& folder)
{
    if (!fs::exists(folder))
        return;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
    {
        if (!IsSheet(entry))
            throw std::runtime_error(
                fmt::format("{} is no sheet, so its folder is not replaced", entry.path().string()));
    }
}

void ReplaceSheets(const fs::path& folder, const std::vector<NamedText>& files)
{
    ExpectOnlySheets(folder);
    WriteFiles(folder, files);
    for (const fs::path& sheet : ListSheets(folder))
    {
        // Runs after the new files are in place, so a failed write leaves the old sheets alone. An
        // empty list removes every sheet.
        if (std::ranges::count(files, sheet.filename().string(), &NamedText::Name) == 0)
            fs::remove(sheet);
    }
}

} // namespace cellblock
