#include "data/tables/MasterDAO.h"

#include <cmath>
#include <limits>

#include "data/sqlite/DataTable.h"

namespace data
{
namespace
{

bool FitsInt32(double number)
{
    return number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
}

std::string Shown(const nlohmann::json& cell)
{
    std::string text = cell.dump();
    if (text.size() > 40)
    {
        text.resize(37);
        text.append("...");
    }
    return text;
}

bool ToInteger(const nlohmann::json& cell, DataValue& out, std::string& error)
{
    switch (cell.type())
    {
    case nlohmann::json::value_t::number_integer:
    case nlohmann::json::value_t::number_unsigned:
    {
        if (cell.is_number_unsigned() && cell.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int>::max()))
        {
            break;
        }
        const int64_t number = cell.get<int64_t>();
        if (!FitsInt32(static_cast<double>(number)))
        {
            break;
        }
        out = number;
        return true;
    }
    case nlohmann::json::value_t::number_float:
    {
        const double rounded = std::nearbyint(cell.get<double>());
        if (!FitsInt32(rounded))
        {
            break;
        }
        out = static_cast<int64_t>(rounded);
        return true;
    }
    case nlohmann::json::value_t::string:
    {
        int number = 0;
        if (!ParseNumber(cell.get_ref<const std::string&>(), number))
        {
            error = Shown(cell) + " is not a whole number";
            return false;
        }
        out = static_cast<int64_t>(number);
        return true;
    }
    case nlohmann::json::value_t::boolean:
        out = static_cast<int64_t>(cell.get<bool>() ? 1 : 0);
        return true;
    case nlohmann::json::value_t::null:
        out = int64_t{0};
        return true;
    default:
        error = Shown(cell) + " is not a number";
        return false;
    }
    error = Shown(cell) + " does not fit a 32-bit integer";
    return false;
}

bool ToReal(const nlohmann::json& cell, DataValue& out, std::string& error)
{
    double number = 0;
    switch (cell.type())
    {
    case nlohmann::json::value_t::number_integer:
    case nlohmann::json::value_t::number_unsigned:
    case nlohmann::json::value_t::number_float:
        number = cell.get<double>();
        break;
    case nlohmann::json::value_t::string:
    {
        if (!ParseNumber(cell.get_ref<const std::string&>(), number))
        {
            error = Shown(cell) + " is not a number";
            return false;
        }
        break;
    }
    case nlohmann::json::value_t::boolean:
        number = cell.get<bool>() ? 1 : 0;
        break;
    case nlohmann::json::value_t::null:
        break;
    default:
        error = Shown(cell) + " is not a number";
        return false;
    }
    const float single = static_cast<float>(number);
    if (!std::isfinite(single))
    {
        // NaN or infinity could not be stored in a NOT NULL column.
        error = Shown(cell) + " is out of range for a number";
        return false;
    }
    out = static_cast<double>(single);
    return true;
}

bool ToTextCell(const nlohmann::json& cell, DataValue& out, std::string& error)
{
    switch (cell.type())
    {
    case nlohmann::json::value_t::string:
        out = cell.get<std::string>();
        return true;
    case nlohmann::json::value_t::number_integer:
        out = std::to_string(cell.get<int64_t>());
        return true;
    case nlohmann::json::value_t::number_unsigned:
        out = std::to_string(cell.get<uint64_t>());
        return true;
    case nlohmann::json::value_t::number_float:
        out = fmt::format("{:.15G}", cell.get<double>());
        return true;
    case nlohmann::json::value_t::boolean:
        out = std::string(cell.get<bool>() ? "True" : "False");
        return true;
    case nlohmann::json::value_t::null:
        out = std::string();
        return true;
    default:
        error = Shown(cell) + " is not a text";
        return false;
    }
}

} // namespace

bool ConvertMasterCell(const nlohmann::json& cell, std::string_view attribute, DataValue& out, std::string& error)
{
    if (attribute == AttrType::PrimaryKey || attribute == AttrType::Integer)
    {
        return ToInteger(cell, out, error);
    }
    if (attribute == AttrType::Real)
    {
        return ToReal(cell, out, error);
    }
    if (attribute == AttrType::Text)
    {
        return ToTextCell(cell, out, error);
    }
    error = "the column has no known attribute";
    return false;
}

bool ReadMasterHeader(const nlohmann::json& table, std::vector<std::string>& header, std::string& error)
{
    if (!table.is_array())
    {
        error = "not a list of rows";
        return false;
    }
    if (table.size() < 2)
    {
        error = table.empty() ? "no header row" : "no notes row after the header";
        return false;
    }
    const nlohmann::json& names = table[0];
    if (!names.is_array())
    {
        error = "row 1: the header is not a list of column names";
        return false;
    }
    header.clear();
    for (size_t i = 0; i < names.size(); ++i)
    {
        if (!names[i].is_string())
        {
            error = fmt::format("row 1: header cell {} is {}, not a column name", i + 1, Shown(names[i]));
            return false;
        }
        header.push_back(names[i].get<std::string>());
    }
    return true;
}

} // namespace data
