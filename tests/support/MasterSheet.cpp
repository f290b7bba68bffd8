/*
 * Turns a tab-separated file into vectors of strings in one pass, then answers lookups by column
 * name and row index. Cells stay text until asked for: Text finds one, Int and Number parse what
 * it returns, and both RowsWhere overloads scan the rows through these. Problems surface as
 * exceptions whose messages name the file, so a test reports a content error directly.
 * ParameterNumber runs the whole path for one keyword, reading the file anew on each call.
 */
#include "support/MasterSheet.h"

#include <charconv>
#include <fstream>
#include <stdexcept>

namespace testing_support
{
namespace
{

// Keeps empty cells: "a\t\tb" gives three, and a line that ends in a tab gives a last empty one.
std::vector<std::string> SplitTabs(const std::string& line)
{
    std::vector<std::string> cells;
    std::size_t start = 0;
    while (true)
    {
        const auto tab = line.find('\t', start);
        // On the last cell `tab` is npos, so the length runs past the end and substr cuts it to
        // what is left.
        cells.push_back(line.substr(start, tab - start));
        if (tab == std::string::npos)
        {
            return cells;
        }
        start = tab + 1;
    }
}

} // namespace

MasterSheet MasterSheet::Read(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
    {
        throw std::runtime_error("cannot read " + path.string());
    }
    MasterSheet sheet;
    sheet._path = path;
    std::string line;
    int number = 0;
    while (std::getline(file, line))
    {
        // The file is opened in binary, so the carriage return of a CRLF ending is still here.
        // Left in, it would become part of the last column's name and of the last cell.
        if (!line.empty() && line.back() == '\r')
        {
            line.pop_back();
        }
        ++number;
        if (number == 1)
        {
            sheet._columns = SplitTabs(line);
        }
        else if (number == 2)
        {
            sheet._notes = SplitTabs(line);
        }
        else if (!line.empty())
        {
            sheet._rows.push_back(SplitTabs(line));
        }
    }
    // Two header lines and nothing more are accepted as a sheet without rows.
    if (number < 2)
    {
        throw std::runtime_error(path.string() + " has no row of notes");
    }
    return sheet;
}

std::size_t MasterSheet::ColumnIndex(const std::string& column) const
{
    for (std::size_t i = 0; i < _columns.size(); ++i)
    {
        if (_columns[i] == column)
        {
            return i;
        }
    }
    throw std::out_of_range(_path.filename().string() + " has no column " + column);
}

const std::string& MasterSheet::Text(std::size_t row, const std::string& column) const
{
    static const std::string empty;
    const auto index = ColumnIndex(column);
    // A line may hold fewer cells than there are columns; the missing ones read as empty. `row` is
    // not checked and must be below RowCount().
    return index < _rows[row].size() ? _rows[row][index] : empty;
}

long long MasterSheet::Int(std::size_t row, const std::string& column) const
{
    const std::string& text = Text(row, column);
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so the end is compared too: "1.5"
    // parses as 1, stops at the point and is refused.
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
    {
        throw std::invalid_argument(_path.filename().string() + ":" + std::to_string(LineOf(row)) + " " + column +
                                    " is no whole number: '" + text + "'");
    }
    return value;
}

double MasterSheet::Number(std::size_t row, const std::string& column) const
{
    const std::string& text = Text(row, column);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
    {
        throw std::invalid_argument(_path.filename().string() + ":" + std::to_string(LineOf(row)) + " " + column +
                                    " is no number: '" + text + "'");
    }
    return value;
}

std::vector<std::size_t> MasterSheet::RowsWhere(const std::string& column, long long value) const
{
    std::vector<std::size_t> rows;
    for (std::size_t i = 0; i < _rows.size(); ++i)
    {
        // One cell that is no whole number throws and ends the query, even when other rows match.
        if (Int(i, column) == value)
        {
            rows.push_back(i);
        }
    }
    return rows;
}

std::vector<std::size_t> MasterSheet::RowsWhere(const std::string& column, const std::string& value) const
{
    std::vector<std::size_t> rows;
    for (std::size_t i = 0; i < _rows.size(); ++i)
    {
        // Compares the exact text, so "07" is not "7" here, though the overload above takes both
        // as 7.
        if (Text(i, column) == value)
        {
            rows.push_back(i);
        }
    }
    return rows;
}

std::optional<double> ParameterNumber(const std::filesystem::path& gameMasterFolder, const std::string& keyword)
{
    const auto path = gameMasterFolder / "parameter.tsv";
    if (!std::filesystem::exists(path))
    {
        return std::nullopt;
    }
    const MasterSheet sheet = MasterSheet::Read(path);
    // With duplicate keywords the first row in the sheet counts.
    const auto rows = sheet.RowsWhere("keyword", keyword);
    // The game reads a missing parameter as 0.
    return rows.empty() ? 0.0 : sheet.Number(rows.front(), "number");
}

} // namespace testing_support
