// The base of every table class: the table's one column declaration, which drives creation, reading,
// writing and download alike; the rows of the table in memory (its cache); and writing rows back.
//
// A row class is a plain record with an `int Id` and one public field per further column. A concrete table
// class names its table and declares its columns after `id` with SetColumn, in column order; a field's type
// fixes its column's attribute (int, int64_t and bool are INTEGER, float is REAL, std::string is TEXT).
// New columns go at the end of a declaration with a default: the database only ever appends columns.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "data/sqlite/DataTable.h"
#include "data/sqlite/QueryBuilder.h"
#include "data/sqlite/SQLiteHelper.h"
#include "engine/Log.h"

namespace data
{

// A table without its row type, so that a model can run one step over all of its tables in order.
class TableAccess
{
public:
    virtual ~TableAccess() = default;
    virtual std::string_view TableName() const = 0;
    // Loads the table into a new cache. False, with an error line, when the read did not finish: the cache
    // is then left as it was.
    virtual bool Record2Cache() = 0;
    // Writes the whole cache; false, with an error line, when nothing was written.
    virtual bool SaveAll() = 0;
    // The declared column names, in column order.
    virtual const std::vector<std::string>& NameList() = 0;
};

template <class T, class Interface = TableAccess>
class BaseDAO : public Interface
{
public:
    using AttrType = data::AttrType;

    // Every row in load order; null until the table is first loaded. Each load makes a new list, so a holder
    // of the old one keeps what it had.
    std::shared_ptr<std::vector<T>> Cache;

    // The cached rows themselves (empty before the first load): a change is seen by every reader at once and
    // stored with the next save of the table.
    const std::vector<T>& Values() const
    {
        static const std::vector<T> none;
        return Cache ? *Cache : none;
    }
    // The first cached row, or null.
    T* Value() const { return Cache && !Cache->empty() ? &Cache->front() : nullptr; }

    bool Record2Cache() override
    {
        EnsureDeclared();
        DataTable table = SQLiteHelper::I().GetAllData(this->TableName());
        if (!table.Complete)
        {
            engine::Log::Error(fmt::format("[DB] {}: the table could not be read whole; its rows stay as they were",
                                           this->TableName()));
            return false;
        }
        auto rows = std::make_shared<std::vector<T>>();
        rows->reserve(table.Rows.size());
        for (const DataRow& row : table.Rows)
        {
            rows->push_back(Row2DTO(row));
        }
        Cache = std::move(rows);
        return true;
    }

    // Each field by its column name; a column that the row lacks takes ReadDefault.
    virtual T Row2DTO(const DataRow& row)
    {
        EnsureDeclared();
        T dto{};
        for (size_t i = 0; i < _fieldList.size(); ++i)
        {
            const DataValue fallback = ReadDefault(i);
            const DataValue& value = row.Get(_nameList[i], fallback);
            std::visit(
                [&](auto member)
                {
                    using Field = std::remove_reference_t<decltype(dto.*member)>;
                    if constexpr (std::is_same_v<Field, int>)
                    {
                        dto.*member = ToInt32(value);
                    }
                    else if constexpr (std::is_same_v<Field, int64_t>)
                    {
                        dto.*member = ToInt64(value);
                    }
                    else if constexpr (std::is_same_v<Field, bool>)
                    {
                        dto.*member = ToBool(value);
                    }
                    else if constexpr (std::is_same_v<Field, float>)
                    {
                        dto.*member = ToFloat(value);
                    }
                    else
                    {
                        dto.*member = ToText(value);
                    }
                },
                _fieldList[i]);
        }
        return dto;
    }

    // Each writes in one transaction, replacing rows with the same id. False, with one error line, when
    // nothing was written; the table then keeps the rows it had.
    bool Save(const T& dto) { return Save(std::vector<T>{dto}); }
    // The cached rows that match, in cache order.
    bool Save(const std::function<bool(const T&)>& cnd)
    {
        std::vector<T> matching;
        for (const T& row : Values())
        {
            if (cnd(row))
            {
                matching.push_back(row);
            }
        }
        return Save(matching);
    }
    bool Save(const std::vector<T>& dtos)
    {
        EnsureDeclared();
        SQLiteHelper& helper = SQLiteHelper::I();
        if (helper.CreateTable(this->TableName(), _attrList, _nameList, _defaultList) !=
            SQLiteHelper::Define::SQLITE_OK)
        {
            engine::Log::Error(
                fmt::format("[DB] {}: the table could not be created or brought up to date; {} row(s) not written",
                            this->TableName(), dtos.size()));
            return false;
        }
        if (helper.InsertData(this->TableName(), _attrList, _nameList, dtos, _fieldList) !=
            SQLiteHelper::Define::SQLITE_OK)
        {
            engine::Log::Error(fmt::format("[DB] {}: {} row(s) could not be written; the table keeps the rows it had",
                                           this->TableName(), dtos.size()));
            return false;
        }
        return true;
    }
    bool SaveAll() override { return Save(Values()); }

    // The declaration, built on first use: names, attribute texts and default literals in column order.
    const std::vector<std::string>& NameList() override
    {
        EnsureDeclared();
        return _nameList;
    }
    const std::vector<std::string>& AttrList()
    {
        EnsureDeclared();
        return _attrList;
    }
    const std::vector<std::string>& DefaultList()
    {
        EnsureDeclared();
        return _defaultList;
    }

protected:
    // Declares every column after `id`, in order, with SetColumn.
    virtual void SetAllColumn() = 0;
    // What a field reads when its row lacks the column.
    virtual DataValue ReadDefault(size_t column) const = 0;

    // `defaultVal` is the SQL literal placed after DEFAULT ("0", "'0.0.0'").
    void SetColumn(std::string_view name, FieldRef<T> field, std::string_view defaultVal = "0")
    {
        const std::string_view attribute = std::visit(
            [](auto member) -> std::string_view
            {
                using Field = std::remove_reference_t<decltype(std::declval<T&>().*member)>;
                if constexpr (std::is_same_v<Field, float>)
                {
                    return AttrType::Real;
                }
                else if constexpr (std::is_same_v<Field, std::string>)
                {
                    return AttrType::Text;
                }
                else
                {
                    return AttrType::Integer;
                }
            },
            field);
        AddColumn(name, attribute, defaultVal, field);
    }

    // Rebuilds the declaration: `id` first, then SetAllColumn.
    void DeclareColumns()
    {
        _nameList.clear();
        _attrList.clear();
        _defaultList.clear();
        _fieldList.clear();
        AddColumn("id", AttrType::PrimaryKey, "1", &T::Id);
        SetAllColumn();
    }
    void EnsureDeclared()
    {
        if (_nameList.empty())
        {
            DeclareColumns();
        }
    }
    bool IsTextColumn(size_t column) const { return _attrList[column] == AttrType::Text; }

    std::vector<std::string> _nameList;
    std::vector<std::string> _attrList;
    std::vector<std::string> _defaultList;
    std::vector<FieldRef<T>> _fieldList;

private:
    void AddColumn(std::string_view name, std::string_view attribute, std::string_view defaultVal, FieldRef<T> field)
    {
        _nameList.emplace_back(name);
        _attrList.emplace_back(attribute);
        _defaultList.emplace_back(defaultVal);
        _fieldList.push_back(field);
    }
};

} // namespace data
