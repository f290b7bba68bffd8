// The SQL texts of the database layer, and the text forms of row fields that a write binds.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace data
{

// The four column attributes of the data layer, compared as exact texts.
struct AttrType
{
    static constexpr std::string_view PrimaryKey = "INTEGER PRIMARY KEY NOT NULL";
    static constexpr std::string_view Integer = "INTEGER NOT NULL";
    static constexpr std::string_view Real = "REAL NOT NULL";
    static constexpr std::string_view Text = "TEXT NOT NULL";
};

// The field of a row class that one column reads into and writes from.
template <class T>
using FieldRef = std::variant<int T::*, int64_t T::*, bool T::*, float T::*, std::string T::*>;

class QueryBuilder
{
public:
    // An identifier in double quotes, so that a column may be called "desc" or "key". Names come from the
    // table classes' fixed declarations, never from data.
    static std::string Quote(std::string_view name);

    // Each attribute followed by " DEFAULT " and its literal; the attribute alone for the primary key, or
    // when there are no defaults.
    static std::vector<std::string> GetInsertAttriList(const std::vector<std::string>& attriList,
                                                       const std::vector<std::string>& defaultList);
    // Empty when either list is empty, the lists differ in length, or a name or attribute is empty.
    static std::string CreateTableQuery(std::string_view tableName, const std::vector<std::string>& attriList,
                                        const std::vector<std::string>& nameList,
                                        const std::vector<std::string>& defaultList);
    // REPLACE over the first `cnt` names, one parameter each.
    static std::string InsertDataQuery(std::string_view tableName, const std::vector<std::string>& nameList,
                                       size_t cnt);

    // The invariant text form that a field is written in: decimal integers, "True"/"False", floats in the
    // general format with at most 7 significant digits, texts as they are.
    static std::string TextForm(int value) { return std::to_string(value); }
    static std::string TextForm(int64_t value) { return std::to_string(value); }
    static std::string TextForm(bool value) { return value ? "True" : "False"; }
    static std::string TextForm(float value);
    static std::string TextForm(const std::string& value) { return value; }

    // One list per field, in field order, each holding that field's text form for every row in list order.
    template <class T>
    static std::vector<std::vector<std::string>> CreateDataList(const std::vector<T>& dtoList,
                                                                const std::vector<FieldRef<T>>& fields)
    {
        std::vector<std::vector<std::string>> columns(fields.size());
        for (size_t c = 0; c < fields.size(); ++c)
        {
            columns[c].reserve(dtoList.size());
            for (const T& dto : dtoList)
            {
                columns[c].push_back(std::visit([&](auto member) { return TextForm(dto.*member); }, fields[c]));
            }
        }
        return columns;
    }
};

} // namespace data
