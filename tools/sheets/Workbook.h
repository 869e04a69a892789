#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace cellblock
{

/// One cell of a sheet. It keeps the place it had in the file, whatever is removed around it.
struct DataCell
{
    std::string RawData;
    int Index = 0;

    bool IsBlank() const { return RawData.empty(); }
    bool IsComment() const { return RawData.starts_with('#'); }
};

struct DataRow
{
    std::vector<DataCell> Cells;
    int Index = 0;

    /// Null outside the row.
    const DataCell* GetCell(int index) const;

    /// -1 if there is none.
    int GetCommentCellIndex() const;
    void RemoveCellAt(int index);
};

/// A sheet. Its first row is the header.
struct DataTable
{
    std::string Name;
    std::vector<DataRow> Rows;

    /// Splits lines at every separator; there is no quoting.
    static DataTable Parse(std::string name, std::string_view text, char separator);

    void AddRow(DataRow row);
    const DataRow* GetRow(int index) const;
    void ClearCommentRows();
    void ClearCommentColumns();
    std::string ToString() const { return Name + " table"; }
};

/// The sheets of a spreadsheet, without their comment rows and columns.
struct Workbook
{
    std::string Name;
    std::vector<DataTable> Tables;

    /// Reads one table from each file, named after it.
    static Workbook ParseCSV(std::string name, const std::vector<std::filesystem::path>& files, char separator);

    const DataTable* GetTable(std::string_view name) const;

    std::string ToString() const { return Name + " workbook"; }

    // "(workbook:table:row)" and "(workbook:table:row:cell)", counting from 0.
    std::string Describe(const DataTable& table, const DataRow& row) const;
    std::string Describe(const DataTable& table, const DataRow& row, const DataCell& cell) const;
};

} // namespace cellblock
