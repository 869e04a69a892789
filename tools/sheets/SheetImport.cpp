/*
 * Turns a workbook's sheets into new text for the balance and localization JSON files.
 * ImportFolder parses a folder, passes the workbook to ImportWorkbook and writes the results only
 * after that has returned. Balance sheets share one BalanceWriter, which starts from the current
 * balance, lays each sheet over it and in Finish runs the whole document through the game's
 * reader. On the way it records which place wrote which JSON path, so that a reader's error can
 * name a spreadsheet cell. The localization text is built from its sheets alone.
 */
#include "sheets/SheetImport.h"

#include "engine/data/ContentError.h"
#include "engine/data/Fields.h"
#include "game/core/Localization.h"
#include "game/core/Numbers.h"
#include "game/core/Strings.h"
#include "game/core/balance/BalanceConfig.h"
#include "sheets/SheetFiles.h"
#include "sheets/Workbook.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

namespace cellblock
{

namespace
{

using Json = nlohmann::ordered_json;

// Blame cuts this name off the front of the readers' errors by its length.
constexpr std::string_view BALANCE_FILE = "balance.json";
constexpr std::string_view LOCALIZATION_FILE = "localization.json";
constexpr std::string_view CONSTANTS_SHEET = "Constants";
constexpr std::string_view LOCALIZATION_SHEET = "Localization";

/// The fields that stay texts even when they look like numbers.
constexpr std::array<std::string_view, 8> TEXT_FIELDS{
    "Var1", "Var2", "Var3", "TaskText", "RewardText", "StepActionParam1", "StepActionParam2", "AnalyticsStep"};

/// A place as the spreadsheet shows it: rows from 1, columns by letter.
std::string PlaceOf(const DataTable& table, const DataRow& row, int column)
{
    // Letters count in base 26 without a zero, hence the minus one in each step. Column 27 starts
    // with rest 28: 27 % 26 = 1 gives B, then rest is 27 / 26 = 1 and puts A in front, so AB.
    std::string letters;
    for (int rest = column + 1; rest > 0; rest = (rest - 1) / 26)
        letters.insert(letters.begin(), static_cast<char>('A' + (rest - 1) % 26));
    return fmt::format("sheet {}, row {}, column {}", table.Name, row.Index + 1, letters);
}

[[noreturn]] void Fail(const std::string& place, std::string_view problem)
{
    throw ContentError(fmt::format("{}: {}", place, problem));
}

// Returns the cell's own string and not a copy, because callers split it into views that are used
// after the call.
const std::string& TextOf(const DataTable& table, const DataRow& row, const DataCell& cell)
{
    try
    {
        // The dump is thrown away; it is run because nlohmann throws a type_error on bad UTF-8.
        // Here the cell is still known, while the dump in Finish could name no place.
        Json(cell.RawData).dump();
    }
    catch (const Json::type_error&)
    {
        Fail(PlaceOf(table, row, cell.Index), "the text is not UTF-8");
    }
    return cell.RawData;
}

Json ValueOf(std::string_view field, const std::string& text)
{
    if (std::ranges::find(TEXT_FIELDS, field) != TEXT_FIELDS.end())
        return text;
    // A whole number is stored as an integer, so "3,0" is written as 3, while "2,5" becomes 2.5.
    if (const std::optional<double> number = TryParseFloat(text))
        return *number == TruncateToInt(*number) ? Json(TruncateToInt(*number)) : Json(*number);
    return text == "none" ? "None" : text;
}

/// Writes sheets into the balance's document, and remembers which cell each value came from.
class BalanceWriter
{
public:
    explicit BalanceWriter(Json document) : _document(std::move(document)) {}

    void WriteConstants(const DataTable& table)
    {
        // Row 0 is the header. A row with a blank key is skipped even if it holds a value.
        for (std::size_t i = 1; i < table.Rows.size(); ++i)
        {
            const DataRow& row = table.Rows[i];
            const DataCell* key = row.GetCell(0);
            if (key && !key->IsBlank())
                WriteConstant(table, row, *key);
        }
    }

    void WriteList(const DataTable& table)
    {
        // The sheet replaces the old list instead of merging with it, so a sheet with only a
        // header leaves an empty list.
        _document[table.Name] = Json::array();
        _origins[table.Name] = "sheet " + table.Name;
        for (std::size_t i = 1; i < table.Rows.size(); ++i)
        {
            // Has to start empty for each row: if it were kept, the second row could not open a
            // new item.
            std::vector<std::string> opened;
            for (int column = 0; column < std::ssize(table.Rows[i].Cells); ++column)
                WriteCell(table, table.Rows[i], column, opened);
        }
    }

    std::string Finish(Content& content) const
    {
        std::string text = _document.dump(2) + "\n";
        try
        {
            // Reads back the very text that will be returned. The resulting BalanceConfig is
            // dropped, as only the errors matter.
            ReadAs<BalanceConfig>(DataNode::Parse(std::string(BALANCE_FILE), text), content);
        }
        catch (const ContentError& error)
        {
            // Throws if a sheet wrote the faulty path. If it returns, the reader's own error goes
            // on unchanged.
            Blame(error.what());
            throw;
        }
        return text;
    }

private:
    void WriteConstant(const DataTable& table, const DataRow& row, const DataCell& key)
    {
        const DataCell* value = row.GetCell(1);
        // A short row has no value cell, so the place falls back to the column right of the key.
        const std::string place = PlaceOf(table, row, value ? value->Index : key.Index + 1);
        if (!value || value->IsBlank())
            Fail(place, "the value is missing");

        Json* field = &_document;
        std::string path;
        for (const std::string_view name : Split(TextOf(table, row, key), '.'))
        {
            // A name created in the step before is still null and turns into an object on access.
            // A number or text in its place would make operator[] throw an error that names no
            // cell.
            if (!field->is_object() && !field->is_null())
                Fail(PlaceOf(table, row, key.Index), fmt::format("{} has no fields", path));
            field = &(*field)[std::string(name)];
            path += fmt::format("{}{}", path.empty() ? "" : ".", name);
            // Prefixes are recorded too: "Shop.Price" marks both Shop and Shop.Price, and a later
            // constant under Shop takes over the prefix.
            _origins[path] = place;
        }
        *field = ValueOf(key.RawData, TextOf(table, row, *value));
    }

    /// Each dot in a heading leads into a list. A row that has a value for a list's own fields starts a new item of
    /// it, and otherwise goes on with the last; `opened` names the lists in which this row has done so.
    void WriteCell(const DataTable& table, const DataRow& row, int column, std::vector<std::string>& opened)
    {
        // The column is a position in Cells, which matches the header's because comment columns
        // are removed from every row. For messages, cell.Index gives the column in the file.
        const DataCell& cell = row.Cells[column];
        if (cell.IsBlank())
            return;
        const std::string place = PlaceOf(table, row, cell.Index);
        const DataCell* heading = table.Rows.front().GetCell(column);
        if (!heading || heading->IsBlank())
            Fail(place, "the column has no heading");

        const std::vector<std::string_view> names = Split(TextOf(table, table.Rows.front(), *heading), '.');
        Json* field = &_document[table.Name];
        std::string path = table.Name;
        for (std::size_t depth = 0; depth < names.size(); ++depth)
        {
            if (!field->is_array() && !field->is_null())
                Fail(place, fmt::format("{} is no list", path));
            // Take a sheet Items with the headings Id, Steps.Name and Steps.Count. A full first
            // row opens Items[0] and Items[0].Steps[0], and Steps.Count finds that list in
            // `opened` and joins the same step. A second row with a blank Id opens
            // Items[0].Steps[1]. An outer list is opened here only when empty, so its own columns
            // must stand left of the nested ones, or nested values land in the previous row's
            // item.
            if (field->empty() || (depth + 1 == names.size() && std::ranges::count(opened, path) == 0))
            {
                field->push_back(Json::object());
                opened.push_back(path);
            }

            path += fmt::format("[{}]", field->size() - 1);
            // The first cell to reach a path keeps it, so an error about a whole item points to
            // the cell that opened it.
            _origins.try_emplace(path, place);
            path += fmt::format(".{}", names[depth]);
            _origins.try_emplace(path, place);
            field = &field->back()[std::string(names[depth])];
        }
        *field = ValueOf(names.back(), TextOf(table, row, cell));
    }

    /// The readers say "file: path: problem". If a sheet wrote that path, the error is its cell's.
    void Blame(std::string_view message) const
    {
        // From "balance.json: Items[2].Price: too low" this removes 14 characters, leaving the
        // path Items[2].Price and the problem "too low". The lookup is exact, so paths must be
        // recorded in the readers' spelling.
        message.remove_prefix(std::min(message.size(), BALANCE_FILE.size() + 2));
        const std::size_t end = message.find(": ");
        const auto origin = _origins.find(std::string(message.substr(0, end)));
        if (end != std::string_view::npos && origin != _origins.end())
            Fail(origin->second, message.substr(end + 2));
    }

    Json _document;
    std::map<std::string, std::string> _origins;
};

/// Only the main table has its blank translations filled in afterwards.
std::vector<LocalizationData> ReadTexts(const DataTable* table)
{
    std::vector<LocalizationData> texts;
    // A null table gives no texts, so a sheet may be absent.
    for (std::size_t i = 1; table && i < table->Rows.size(); ++i)
    {
        const DataRow& row = table->Rows[i];
        // A row without any cells counts as blank too, which is what makes front() below valid.
        if (std::ranges::all_of(row.Cells, &DataCell::IsBlank))
            continue;
        if (row.Cells.front().IsBlank())
            Fail(PlaceOf(*table, row, row.Cells.front().Index), "the token is missing");

        LocalizationData& entry = texts.emplace_back(LocalizationData{TextOf(*table, row, row.Cells.front())});
        for (int column = 1; column <= static_cast<int>(Localization::LANGUAGE_COUNT); ++column)
        {
            const DataCell* cell = row.GetCell(column);
            if ((!cell || cell->IsBlank()) && table->Name != LOCALIZATION_SHEET)
                Fail(PlaceOf(*table, row, cell ? cell->Index : column), "the translation is missing");
            // A blank in the main table is kept as an empty text, so that translations stay
            // aligned with their language columns.
            entry.Translations.push_back(cell ? TextOf(*table, row, *cell) : "");
        }
    }
    return texts;
}

std::string ImportLocalization(const Workbook& workbook, Log& log)
{
    Localization localization{ReadTexts(workbook.GetTable(LOCALIZATION_SHEET)),
                              ReadTexts(workbook.GetTable("LocalizationExp")),
                              ReadTexts(workbook.GetTable("LocalizationTutorial"))};
    // Runs before Data is copied out, so the file gets the list as OnParsed leaves it.
    localization.OnParsed(log);

    Json entries = Json::array();
    for (const LocalizationData& entry : localization.Data)
        entries.push_back({{"Token", entry.Token}, {"Translations", entry.Translations}});
    return Json{{"Data", entries}}.dump(2) + "\n";
}

} // namespace

// A comma is the decimal mark even before three digits: "1,234" gives 1.234, and "1 234,5" gives
// 1234.5.
std::optional<double> TryParseFloat(std::string_view text)
{
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        // A no-break space takes two bytes in UTF-8; the loop steps over one and this over the
        // other.
        if (text.substr(i).starts_with("\u00A0"))
            ++i;
        else if (text[i] != ' ' && text[i] != '\t')
            plain += text[i] == ',' ? '.' : text[i];
    }

    // Without the second test, "+-5" would lose its plus and pass as -5.
    const bool hasPlus = plain.starts_with('+') && !plain.starts_with("+-");
    const std::optional<double> number = ParseNumber<double>(std::string_view(plain).substr(hasPlus ? 1 : 0));
    // JSON has no form for infinity or NaN, so they count as no number.
    return number && std::isfinite(*number) ? number : std::nullopt;
}

ImportedFiles ImportWorkbook(const Workbook& workbook, Content& content, Log& log)
{
    ImportedFiles files;
    // The last argument lets the file contain comments, but the parser drops them and the new text
    // has none.
    BalanceWriter balance(Json::parse(content.ReadFile(std::string(BALANCE_FILE)), nullptr, true, true));
    bool changesBalance = false;
    for (const DataTable& table : workbook.Tables)
    {
        if (table.Name.starts_with(LOCALIZATION_SHEET))
        {
            if (!workbook.GetTable(LOCALIZATION_SHEET))
                Fail("sheet " + table.Name, "it can be imported only together with the sheet Localization");
            continue;
        }
        changesBalance = true;
        table.Name == CONSTANTS_SHEET ? balance.WriteConstants(table) : balance.WriteList(table);
    }

    // The check waits for the last sheet, because one sheet's values may be valid only together
    // with another's. Without a balance sheet the field stays empty and ImportFolder leaves that
    // file alone.
    if (changesBalance)
        files.Balance = balance.Finish(content);
    if (workbook.GetTable(LOCALIZATION_SHEET))
        files.Localization = ImportLocalization(workbook, log);
    return files;
}

// Reads the current balance through `content` but writes to `contentFolder`, so the caller must
// make both stand for the same content.
void ImportFolder(const std::filesystem::path& sheets, const std::filesystem::path& contentFolder, Content& content,
                  Log& log)
{
    const Workbook workbook = Workbook::ParseCSV(sheets.filename().string(), ListSheets(sheets), SHEET_SEPARATOR);
    const ImportedFiles imported = ImportWorkbook(workbook, content, log);

    std::vector<NamedText> files;
    if (imported.Balance)
        files.push_back({std::string(BALANCE_FILE), *imported.Balance});
    if (imported.Localization)
        files.push_back({std::string(LOCALIZATION_FILE), *imported.Localization});
    if (files.empty())
        throw ContentError(fmt::format("{} holds no sheets to import", sheets.string()));
    WriteFiles(contentFolder, files);
}

} // namespace cellblock
