/*
 * Reads separated text files into tables of rows and cells that remember where they stood in the
 * file. ParseCSV loads each file and hands its text to DataTable::Parse, which splits it, numbers
 * rows and cells, and only then removes comments. After that a position in Rows or Cells can
 * differ from the stored Index: lookups go by position, messages by Index.
 */
#include "sheets/Workbook.h"

#include "game/core/Strings.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace cellblock
{

const DataCell* DataRow::GetCell(int index) const
{
    return index >= 0 && index < std::ssize(Cells) ? &Cells[index] : nullptr;
}

int DataRow::GetCommentCellIndex() const
{
    // The result is a position in Cells, as RemoveCellAt expects, and not the cell's Index.
    const auto comment = std::ranges::find_if(Cells, &DataCell::IsComment);
    return comment == Cells.end() ? -1 : static_cast<int>(comment - Cells.begin());
}

void DataRow::RemoveCellAt(int index)
{
    if (GetCell(index))
        Cells.erase(Cells.begin() + index);
}

DataTable DataTable::Parse(std::string name, std::string_view text, char separator)
{
    DataTable table{std::move(name)};
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);

    while (!text.empty())
    {
        const std::string_view line = text.substr(0, text.find_first_of("\r\n"));
        text.remove_prefix(line.size());
        // Takes "\r\n" as one line end, or a single "\r" or "\n". At the end of the text there may
        // be nothing left to remove.
        text.remove_prefix(text.starts_with("\r\n") ? 2 : std::min<std::size_t>(text.size(), 1));

        DataRow row;
        for (const std::string_view piece : Split(line, separator))
            row.Cells.push_back({std::string(piece), static_cast<int>(row.Cells.size())});
        table.AddRow(std::move(row));
    }
    // Rows go first: if the first column is itself a comment column, removing it would take away
    // the marks of the comment rows.
    table.ClearCommentRows();
    table.ClearCommentColumns();
    return table;
}

void DataTable::AddRow(DataRow row)
{
    // Gives the row's place in the file only while no row has been removed.
    row.Index = static_cast<int>(Rows.size());
    Rows.push_back(std::move(row));
}

const DataRow* DataTable::GetRow(int index) const
{
    return index >= 0 && index < std::ssize(Rows) ? &Rows[index] : nullptr;
}

void DataTable::ClearCommentRows()
{
    // A row is a comment if its first cell is one. The header is spared, since a mark there stands
    // for its column.
    const auto isComment = [](const DataRow& row) { return row.GetCommentCellIndex() == 0; };
    if (Rows.size() >= 2)
        Rows.erase(std::remove_if(Rows.begin() + 1, Rows.end(), isComment), Rows.end());
}

void DataTable::ClearCommentColumns()
{
    // Positions shift after each removal, so the next column is searched for anew. With the header
    // "Id, #note, Price", Price moves to position 1 but keeps Index 2.
    while (Rows.size() >= 2 && Rows.front().GetCommentCellIndex() >= 0)
    {
        const int column = Rows.front().GetCommentCellIndex();
        for (DataRow& row : Rows)
            row.RemoveCellAt(column);
    }
}

Workbook Workbook::ParseCSV(std::string name, const std::vector<std::filesystem::path>& files, char separator)
{
    Workbook workbook{std::move(name)};
    for (const std::filesystem::path& file : files)
    {
        const std::ifstream stream(file, std::ios::binary);
        if (!stream)
            throw std::runtime_error(fmt::format("{} cannot be read", file.string()));

        std::ostringstream text;
        // An empty file adds nothing here and ends up as a table without rows.
        text << stream.rdbuf();
        workbook.Tables.push_back(DataTable::Parse(file.stem().string(), text.view(), separator));
    }
    return workbook;
}

const DataTable* Workbook::GetTable(std::string_view name) const
{
    const auto table = std::ranges::find(Tables, name, &DataTable::Name);
    return table == Tables.end() ? nullptr : &*table;
}

std::string Workbook::Describe(const DataTable& table, const DataRow& row) const
{
    return fmt::format("({0}:{1}:{2})", Name, table.Name, row.Index);
}

std::string Workbook::Describe(const DataTable& table, const DataRow& row, const DataCell& cell) const
{
    return fmt::format("({0}:{1}:{2}:{3})", Name, table.Name, row.Index, cell.Index);
}

} // namespace cellblock
