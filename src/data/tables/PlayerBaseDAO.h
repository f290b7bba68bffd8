// The base of the player tables: made on the device, created or migrated at every start, and written
// whenever a row changes.
#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "data/tables/BaseDAO.h"
#include "engine/Log.h"

namespace data
{

class PlayerTable : public TableAccess
{
public:
    // Creates the table, or appends the columns a newer declaration added (with their defaults in every
    // existing row); a single-row table that is empty gets its row with id 1 and every default.
    virtual void Init() = 0;
};

template <class T>
class PlayerBaseDAO : public BaseDAO<T, PlayerTable>
{
public:
    // True for a table that holds exactly one row (id 1), used through Value.
    virtual bool _isSingleCol() const { return false; }

    void Init() override
    {
        this->DeclareColumns();
        if (SQLiteHelper::I().CreateTable(this->TableName(), this->_attrList, this->_nameList, this->_defaultList) !=
            SQLiteHelper::Define::SQLITE_OK)
        {
            engine::Log::Error(
                fmt::format("[DB] {}: the table could not be created or brought up to date", this->TableName()));
        }
        // Even so: a table whose migration stopped partway still exists, and its one row must be there for
        // Value to read.
        if (_isSingleCol())
        {
            SQLiteHelper::I().InsertInitData(this->TableName());
        }
    }

    // Appends to the cache only; the caller saves.
    void Add(T dto)
    {
        if (!this->Cache)
        {
            this->Cache = std::make_shared<std::vector<T>>();
        }
        this->Cache->push_back(std::move(dto));
    }
    // The id for a new row: the cached row count + 1.
    int CreateIndex() const { return static_cast<int>(this->Values().size()) + 1; }

protected:
    // A column the stored row lacks (before its migration): 1 for id, "0" for texts, 0 for the rest.
    DataValue ReadDefault(size_t column) const override
    {
        if (column == 0)
        {
            return int64_t{1};
        }
        return this->IsTextColumn(column) ? DataValue(std::string("0")) : DataValue(int64_t{0});
    }
};

} // namespace data
