// One tab-separated sheet as the designers write it: the column names, a row of notes, then the rows. Read
// whole for the tests that check the shipped content; cells are looked up by column name.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace testing_support
{

class MasterSheet
{
public:
    // Throws std::runtime_error for a file that cannot be read or has no notes row.
    static MasterSheet Read(const std::filesystem::path& path);

    const std::filesystem::path& Path() const { return _path; }
    const std::vector<std::string>& Columns() const { return _columns; }
    const std::vector<std::string>& Notes() const { return _notes; }
    std::size_t RowCount() const { return _rows.size(); }
    // The raw cells of a row, as many as the line held.
    const std::vector<std::string>& Cells(std::size_t row) const { return _rows[row]; }
    // The line of the file a row came from, from 1, for messages.
    int LineOf(std::size_t row) const { return static_cast<int>(row) + 3; }

    // Throw std::out_of_range for an unknown column and std::invalid_argument for a cell that is not one
    // whole decimal number (Int) or number (Number).
    const std::string& Text(std::size_t row, const std::string& column) const;
    long long Int(std::size_t row, const std::string& column) const;
    double Number(std::size_t row, const std::string& column) const;

    // Rows whose cell in `column` is `value`, in sheet order.
    std::vector<std::size_t> RowsWhere(const std::string& column, long long value) const;
    std::vector<std::size_t> RowsWhere(const std::string& column, const std::string& value) const;

private:
    std::size_t ColumnIndex(const std::string& column) const;

    std::filesystem::path _path;
    std::vector<std::string> _columns;
    std::vector<std::string> _notes;
    std::vector<std::vector<std::string>> _rows;
};

// The number of a parameter row, as the game reads it; nothing when the sheet is not there at all.
std::optional<double> ParameterNumber(const std::filesystem::path& gameMasterFolder, const std::string& keyword);

} // namespace testing_support
