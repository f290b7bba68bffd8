// The base of the master tables: filled from the downloaded master document, stored whole, never edited
// on the device.
//
// A download is taken in two steps so that a bad document changes nothing: Stage parses this table's rows
// aside and checks every cell; Commit then makes them the cache, or Discard drops them. In the document the
// table is an array: the header of column names (any order; unknown names are ignored), one row that is
// skipped (the notes for designers), then the data rows. Rows are counted as the sheet counts them: the
// header is row 1, so the first data row is row 3.
#pragma once

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/tables/BaseDAO.h"
#include "engine/Log.h"

namespace data
{

class MasterTable : public TableAccess
{
public:
    // False with `error` ("row 5 column piece_3: ...") when the table's member is malformed or repeats an
    // id ("row 6 repeats id 2 of row 4"). A member that
    // is absent or null logs "<table>のマスタ情報がありません" and stages the rows the table already has.
    virtual bool Stage(const nlohmann::json& gameMaster, std::string& error) = 0;
    virtual void Commit() = 0;
    virtual void Discard() = 0;
    // The number of staged rows; 0 when nothing is staged.
    virtual size_t StagedCount() const = 0;
};

// One cell of the document as the column's attribute reads it: integers (fractions round to the nearest,
// ties to even; texts are parsed; true and false are 1 and 0; null is 0) must fit 32 bits, reals must be
// finite, texts take numbers in their decimal or general form. False with `error` for anything else.
bool ConvertMasterCell(const nlohmann::json& cell, std::string_view attribute, DataValue& out, std::string& error);

// Reads the header's column names; false with `error` when it is not a list of texts.
bool ReadMasterHeader(const nlohmann::json& table, std::vector<std::string>& header, std::string& error);

template <class T>
class MasterDAO : public BaseDAO<T, MasterTable>
{
    using Base = BaseDAO<T, MasterTable>;

public:
    bool Stage(const nlohmann::json& gameMaster, std::string& error) override;
    void Commit() override
    {
        if (_staged)
        {
            this->Cache = std::move(_staged);
        }
        _staged.reset();
    }
    void Discard() override { _staged.reset(); }
    size_t StagedCount() const override { return _staged ? _staged->size() : 0; }

    // Rebuilds the cache from the master object alone; a malformed member logs its error and changes
    // nothing.
    void CacheFromJson(const nlohmann::json& json)
    {
        std::string error;
        if (Stage(json, error))
        {
            Commit();
        }
        else
        {
            engine::Log::Error(fmt::format("{}: {}", this->TableName(), error));
        }
    }

    // One row of cells to a DataRow, column by column of the declaration; `indexDict` holds each declared
    // column's position in the header, or -1 when the header lacks it (the column then takes its default
    // literal). Nothing, with `error` naming the column, when a cell does not fit.
    std::optional<DataRow> CreateDataRow(const nlohmann::json& objs, const std::vector<int>& indexDict,
                                         std::string& error);

    // Replaces the table in the database by the cache: dropped, created from the declaration, written.
    bool SaveAll() override
    {
        const std::string_view name = this->TableName();
        if (!SQLiteHelper::I().DropTable(name) && SQLiteHelper::I().CountAllData(name) > 0)
        {
            // The old rows are still there; writing over them would mix two downloads.
            engine::Log::Error(fmt::format("[DB] {}: the old table could not be dropped", name));
            return false;
        }
        return Base::SaveAll();
    }

protected:
    DataValue ReadDefault(size_t column) const override { return this->_defaultList[column]; }

private:
    std::shared_ptr<std::vector<T>> _staged;
};

template <class T>
std::optional<DataRow> MasterDAO<T>::CreateDataRow(const nlohmann::json& objs, const std::vector<int>& indexDict,
                                                   std::string& error)
{
    this->EnsureDeclared();
    DataRow row;
    for (size_t i = 0; i < this->_nameList.size(); ++i)
    {
        const int position = i < indexDict.size() ? indexDict[i] : -1;
        const nlohmann::json missing = this->_defaultList[i];
        if (position >= 0 && static_cast<size_t>(position) >= objs.size())
        {
            error = fmt::format("column {}: the row is shorter than the header", this->_nameList[i]);
            return std::nullopt;
        }
        const nlohmann::json& cell = position >= 0 ? objs[static_cast<size_t>(position)] : missing;
        std::string what;
        if (!ConvertMasterCell(cell, this->_attrList[i], row[this->_nameList[i]], what))
        {
            error = fmt::format("column {}: {}", this->_nameList[i], what);
            return std::nullopt;
        }
    }
    return row;
}

template <class T>
bool MasterDAO<T>::Stage(const nlohmann::json& gameMaster, std::string& error)
{
    this->DeclareColumns();
    _staged.reset();
    const std::string name(this->TableName());
    const auto member = gameMaster.is_object() ? gameMaster.find(name) : gameMaster.end();
    if (member == gameMaster.end() || member->is_null())
    {
        engine::Log::Error(name + "のマスタ情報がありません");
        _staged = this->Cache ? this->Cache : std::make_shared<std::vector<T>>();
        return true;
    }
    std::vector<std::string> header;
    if (!ReadMasterHeader(*member, header, error))
    {
        return false;
    }
    std::vector<int> positions;
    for (const std::string& column : this->_nameList)
    {
        const auto found = std::find(header.begin(), header.end(), column);
        positions.push_back(found == header.end() ? -1 : static_cast<int>(found - header.begin()));
    }
    auto rows = std::make_shared<std::vector<T>>();
    std::map<int, size_t> ids;
    for (size_t index = 2; index < member->size(); ++index)
    {
        const nlohmann::json& cells = (*member)[index];
        const size_t sheetRow = index + 1;
        if (!cells.is_array())
        {
            error = fmt::format("row {}: not a list of cells", sheetRow);
            return false;
        }
        std::string what;
        const std::optional<DataRow> row = CreateDataRow(cells, positions, what);
        if (!row)
        {
            error = fmt::format("row {} {}", sheetRow, what);
            return false;
        }
        T dto = this->Row2DTO(*row);
        // The database keeps one row per id, so a table with a repeated id would play differently once it
        // is read back from there. Which row the designer meant is not ours to guess.
        if (const auto [first, added] = ids.emplace(dto.Id, sheetRow); !added)
        {
            error = fmt::format("row {} repeats id {} of row {}", sheetRow, dto.Id, first->second);
            return false;
        }
        rows->push_back(std::move(dto));
    }
    _staged = std::move(rows);
    return true;
}

} // namespace data
