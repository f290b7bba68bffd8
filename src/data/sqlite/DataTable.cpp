/*
 * Converts loosely typed cells to the field types of the row classes and stores cells by column
 * name. Integer conversions go through ToInt64, which rounds floating-point numbers and parses
 * text; ToInt32 then narrows the result, and ToBool compares it with 0 except for floating-point
 * cells. Rows enter a table through AddRow, which pairs each value with the column name at the
 * same index, so Columns has to be filled first.
 */
#include "data/sqlite/DataTable.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>

#include <fmt/format.h>

namespace data
{
namespace
{

std::string_view Trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos)
    {
        return {};
    }
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// Ties go to the even neighbour in the default rounding mode: 2.5 gives 2 and 3.5 gives 4. The
// range is tested before the cast, because casting a double that does not fit is undefined in C++.
int64_t SaturatedFromDouble(double number)
{
    if (std::isnan(number))
    {
        return 0;
    }
    // 2^63 is exactly representable; anything at or past it does not fit.
    constexpr double limit = 9223372036854775808.0;
    if (number >= limit)
    {
        return std::numeric_limits<int64_t>::max();
    }
    // -2^63 itself fits in int64_t, so this test is strict while the upper one is not.
    if (number < -limit)
    {
        return std::numeric_limits<int64_t>::min();
    }
    return static_cast<int64_t>(std::nearbyint(number));
}

int64_t ParseInt64(std::string_view text)
{
    int64_t number = 0;
    // The integer parse comes first, since a double would lose digits above 2^53. Texts such as
    // "1e3" and "9223372036854775808" fail it and go through the double, giving 1000 and the
    // int64_t maximum.
    if (ParseNumber(text, number))
    {
        return number;
    }
    double real = 0;
    return ParseNumber(text, real) ? SaturatedFromDouble(real) : 0;
}

const DataValue& Null()
{
    static const DataValue null;
    return null;
}

} // namespace

template <class T>
bool ParseNumber(std::string_view text, T& number)
{
    // std::from_chars accepts neither leading blanks nor a leading "+", so both are removed here.
    // The comparison of `end` below then refuses leftovers, as in "12x".
    text = Trimmed(text);
    if (!text.empty() && text.front() == '+')
    {
        text.remove_prefix(1);
    }
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return !text.empty() && error == std::errc() && end == text.data() + text.size();
}
template bool ParseNumber(std::string_view, int&);
template bool ParseNumber(std::string_view, int64_t&);
template bool ParseNumber(std::string_view, double&);

int64_t ToInt64(const DataValue& value)
{
    if (const auto* integer = std::get_if<int64_t>(&value))
    {
        return *integer;
    }
    if (const auto* real = std::get_if<double>(&value))
    {
        return SaturatedFromDouble(*real);
    }
    if (const auto* text = std::get_if<std::string>(&value))
    {
        return ParseInt64(*text);
    }
    return 0;
}

int ToInt32(const DataValue& value)
{
    const int64_t wide = ToInt64(value);
    if (wide > std::numeric_limits<int>::max())
    {
        return std::numeric_limits<int>::max();
    }
    if (wide < std::numeric_limits<int>::min())
    {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(wide);
}

bool ToBool(const DataValue& value)
{
    // Compared without rounding: 0.4 is true here, though ToInt64 would turn it into 0.
    if (const auto* real = std::get_if<double>(&value))
    {
        return *real != 0;
    }
    return ToInt64(value) != 0;
}

float ToFloat(const DataValue& value)
{
    if (const auto* integer = std::get_if<int64_t>(&value))
    {
        return static_cast<float>(*integer);
    }
    if (const auto* real = std::get_if<double>(&value))
    {
        return static_cast<float>(*real);
    }
    if (const auto* text = std::get_if<std::string>(&value))
    {
        double number = 0;
        return ParseNumber(*text, number) ? static_cast<float>(number) : 0.0f;
    }
    return 0.0f;
}

std::string ToText(const DataValue& value)
{
    if (const auto* integer = std::get_if<int64_t>(&value))
    {
        return std::to_string(*integer);
    }
    if (const auto* real = std::get_if<double>(&value))
    {
        return fmt::format("{:.15G}", *real);
    }
    if (const auto* text = std::get_if<std::string>(&value))
    {
        return *text;
    }
    if (const auto* bytes = std::get_if<std::vector<uint8_t>>(&value))
    {
        return std::string(bytes->begin(), bytes->end());
    }
    return {};
}

const DataValue& DataRow::operator[](std::string_view key) const
{
    const auto found = _values.find(key);
    return found == _values.end() ? Null() : found->second;
}

DataValue& DataRow::operator[](std::string_view key)
{
    const auto found = _values.find(key);
    if (found != _values.end())
    {
        return found->second;
    }
    return _values.emplace(std::string(key), DataValue{}).first->second;
}

// The result may refer to `defaultValue` itself, so that argument must outlive the returned
// reference.
const DataValue& DataRow::Get(std::string_view key, const DataValue& defaultValue) const
{
    const auto found = _values.find(key);
    if (found == _values.end() || std::holds_alternative<std::monostate>(found->second))
    {
        return defaultValue;
    }
    return found->second;
}

void DataTable::AddRow(std::vector<DataValue> values)
{
    // Checked before anything is stored, so a refused row leaves Rows unchanged.
    if (values.size() != Columns.size())
    {
        throw std::out_of_range("The number of values in the row must match the number of column");
    }
    DataRow row;
    for (size_t i = 0; i < values.size(); ++i)
    {
        row[Columns[i]] = std::move(values[i]);
    }
    Rows.push_back(std::move(row));
}

} // namespace data
