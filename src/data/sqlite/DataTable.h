// The result of a database read: column names and rows, each row a map from column name to value.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace data
{

// A cell as the database or a master download hands it over: null, integer, floating-point number, text or
// bytes.
using DataValue = std::variant<std::monostate, int64_t, double, std::string, std::vector<uint8_t>>;

// The conversions that the row classes read their fields with. Text is parsed as the whole cell, in the
// invariant form ("." decimal point, no grouping); anything that is not a number gives 0. Integers saturate
// at the ends of their type instead of wrapping, and a fraction rounds to the nearest, ties to even.
int64_t ToInt64(const DataValue& value);
int ToInt32(const DataValue& value);
bool ToBool(const DataValue& value);
float ToFloat(const DataValue& value);
// Integers in decimal, numbers in the general format with up to 15 significant digits, null as "".
std::string ToText(const DataValue& value);

// A whole text as a number of type T (int, int64_t or double), in the invariant form: blanks around it and
// a leading "+" allowed, nothing else. False, with `number` unspecified, for any other text.
template <class T>
bool ParseNumber(std::string_view text, T& number);
extern template bool ParseNumber(std::string_view, int&);
extern template bool ParseNumber(std::string_view, int64_t&);
extern template bool ParseNumber(std::string_view, double&);

class DataRow
{
public:
    // Null when the name is absent.
    const DataValue& operator[](std::string_view key) const;
    // Adds or replaces.
    DataValue& operator[](std::string_view key);
    // The stored value, or `defaultValue` when the name is absent or its value is null.
    const DataValue& Get(std::string_view key, const DataValue& defaultValue) const;

private:
    std::map<std::string, DataValue, std::less<>> _values;
};

struct DataTable
{
    std::vector<std::string> Columns;
    std::vector<DataRow> Rows;
    // False when the read stopped early (a damaged page, a refused key): the rows are then not the table.
    bool Complete = true;

    const DataRow& operator[](size_t index) const { return Rows.at(index); }
    // One value per column, in column order; any other count throws std::out_of_range.
    void AddRow(std::vector<DataValue> values);
};

} // namespace data
