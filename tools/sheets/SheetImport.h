#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace cellblock
{

class Content;
class Log;
struct Workbook;

/// Reads a number as spreadsheets write them: a comma may be the decimal mark, and spaces may group the digits.
std::optional<double> TryParseFloat(std::string_view text);

/// The new texts of the files that a workbook changes.
struct ImportedFiles
{
    std::optional<std::string> Balance;
    std::optional<std::string> Localization;
};

/// Lays a workbook over the content's balance and texts, as docs/sheets.md describes, and checks the result with the
/// game's own readers. A bad cell throws a ContentError that names its sheet, row and column.
ImportedFiles ImportWorkbook(const Workbook& workbook, Content& content, Log& log);

/// Imports every sheet in a folder into a content folder. Nothing is written unless all of it is good.
void ImportFolder(const std::filesystem::path& sheets, const std::filesystem::path& contentFolder, Content& content,
                  Log& log);

} // namespace cellblock
