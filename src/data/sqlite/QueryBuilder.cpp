/*
 * Builds the SQL texts for creating and filling tables. CreateTableQuery joins each quoted name
 * with its attribute, after GetInsertAttriList has added the defaults; InsertDataQuery writes only
 * names and parameter marks, so row values never become part of the SQL text.
 */
#include "data/sqlite/QueryBuilder.h"

#include <fmt/format.h>

namespace data
{

// A quote inside the name is doubled, as SQL requires: a"b becomes "a""b".
std::string QueryBuilder::Quote(std::string_view name)
{
    std::string quoted = "\"";
    for (const char c : name)
    {
        quoted += c;
        if (c == '"')
        {
            quoted += '"';
        }
    }
    quoted += '"';
    return quoted;
}

std::vector<std::string> QueryBuilder::GetInsertAttriList(const std::vector<std::string>& attriList,
                                                          const std::vector<std::string>& defaultList)
{
    std::vector<std::string> result;
    result.reserve(attriList.size());
    for (size_t i = 0; i < attriList.size(); ++i)
    {
        const std::string& attribute = attriList[i];
        if (defaultList.empty() || i >= defaultList.size() || attribute.find("PRIMARY KEY") != std::string::npos)
        {
            result.push_back(attribute);
        }
        else
        {
            // The default is spliced in unchanged, so it must already be an SQL literal: "INTEGER
            // NOT NULL" with "0" gives "INTEGER NOT NULL DEFAULT 0".
            result.push_back(attribute + " DEFAULT " + defaultList[i]);
        }
    }
    return result;
}

std::string QueryBuilder::CreateTableQuery(std::string_view tableName, const std::vector<std::string>& attriList,
                                           const std::vector<std::string>& nameList,
                                           const std::vector<std::string>& defaultList)
{
    if (attriList.empty() || nameList.empty() || attriList.size() != nameList.size())
    {
        return {};
    }
    const std::vector<std::string> attributes = GetInsertAttriList(attriList, defaultList);
    std::string definitions;
    for (size_t i = 0; i < nameList.size(); ++i)
    {
        if (nameList[i].empty() || attriList[i].empty())
        {
            return {};
        }
        if (i > 0)
        {
            definitions += ", ";
        }
        definitions += Quote(nameList[i]) + " " + attributes[i];
    }
    return "CREATE TABLE " + Quote(tableName) + " ( " + definitions + " );";
}

// With the names id and lap and a `cnt` of 2, the column list is ("id","lap") and the values are
// (?,?). REPLACE first removes a row that has the same primary key.
std::string QueryBuilder::InsertDataQuery(std::string_view tableName, const std::vector<std::string>& nameList,
                                          size_t cnt)
{
    std::string names;
    std::string marks;
    for (size_t i = 0; i < cnt && i < nameList.size(); ++i)
    {
        if (i > 0)
        {
            names += ",";
            marks += ",";
        }
        names += Quote(nameList[i]);
        marks += "?";
    }
    return "REPLACE INTO " + Quote(tableName) + " (" + names + ") VALUES (" + marks + ");";
}

std::string QueryBuilder::TextForm(float value)
{
    // Large values take the exponent form, which the REAL binding can parse back.
    return fmt::format("{:.7G}", value);
}

} // namespace data
