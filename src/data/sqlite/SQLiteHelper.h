// The one piece of code that talks to the database library: table-level operations on the encrypted
// database file, each of which opens and keys its own connection and closes it again before it returns.
//
// Nothing here logs. Every failure comes back as a neutral result (SQLITE_ERROR, false, 0, or a DataTable
// that is not Complete), and a failed write is rolled back, so the table keeps the rows it had. Table and
// column names come only from the table classes' declarations; values are always bound. Main thread only.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "data/sqlite/DataTable.h"
#include "data/sqlite/QueryBuilder.h"
#include "framework/Singleton.h"

struct sqlite3;
struct sqlite3_stmt;

namespace data
{

class SQLiteHelper : public framework::Singleton<SQLiteHelper>
{
public:
    // The result and type codes bear the library's names, which its header defines as macros: a file that
    // includes that header compares with the macros instead.
    struct Define
    {
        static constexpr std::string_view DB_NAME = "tmp.png";
        // The data folder joined with DB_NAME.
        static std::filesystem::path DatabasePath();

        static constexpr int SQLITE_OK = 0;
        static constexpr int SQLITE_ERROR = 1;
        static constexpr int SQLITE_ROW = 100;
        static constexpr int SQLITE_DONE = 101;
        static constexpr int SQLITE_INTEGER = 1;
        static constexpr int SQLITE_FLOAT = 2;
        static constexpr int SQLITE_TEXT = 3;
        static constexpr int SQLITE_BLOB = 4;
        static constexpr int SQLITE_NULL = 5;
    };

    enum class TableState
    {
        NOT_EXIST_TABLE = 0,
        EXIST_TABLE = 1,
        ERROR_PREPARE_SQL = 2,
        ERROR_EXECUTE_SQL = 3,
        ERROR_UNKNOWN = 4,
    };

    // What a look at the file finds before the data model uses it.
    enum class DatabaseCheck
    {
        // Opens with the key and its schema reads (a file that is not there yet counts: it is made on first
        // use).
        Usable,
        // No key to open it with; nothing was opened, so nothing was created without encryption.
        NoKey,
        // The key does not open it, or it is damaged; it was only read.
        Unreadable,
    };

    DatabaseCheck CheckDatabase();

    // Creates the table when absent; when present, appends the declared columns it lacks, with their
    // defaults. SQLITE_OK, or SQLITE_ERROR when the create or a column could not be added.
    int CreateTable(std::string_view tableName, const std::vector<std::string>& attrList,
                    const std::vector<std::string>& nameList, const std::vector<std::string>& defaultList);
    // True when the table existed and is gone.
    bool DropTable(std::string_view tableName);
    // Every row; a missing table gives an empty, complete result.
    DataTable GetAllData(std::string_view tableName);
    // Writes the rows in one transaction, replacing rows with the same id: field i binds to column i.
    template <class T>
    int InsertData(std::string_view tableName, const std::vector<std::string>& attrList,
                   const std::vector<std::string>& nameList, const std::vector<T>& dtoList,
                   const std::vector<FieldRef<T>>& fields)
    {
        return InsertData(tableName, attrList, nameList, QueryBuilder::CreateDataList(dtoList, fields), dtoList.size());
    }
    // The same over text forms: `values` holds one list per column, each with `rowCount` texts.
    int InsertData(std::string_view tableName, const std::vector<std::string>& attrList,
                   const std::vector<std::string>& nameList, const std::vector<std::vector<std::string>>& values,
                   size_t rowCount);
    // Inserts the row with id 1 (every other column at its default) when the table is empty.
    void InsertInitData(std::string_view tableName);
    // 0 also on any failure.
    int CountAllData(std::string_view tableName);

    // The connection of the operation in progress; null between operations.
    sqlite3* DatabasePtr = nullptr;

private:
    int Open();
    void Close();
    int Prepare(std::string_view query, sqlite3_stmt*& statement);
    int ExecuteSQL(sqlite3_stmt* statement);
    void Finalize(sqlite3_stmt*& statement);
    TableState IsExistTable(std::string_view tableName);
    int IsLackingForColumns(std::string_view tableName, const std::vector<std::string>& nameList);
    bool AlterTable(std::string_view tableName, const std::vector<std::string>& attrList,
                    const std::vector<std::string>& nameList, int existingCount);
    bool TransactionStart();
    bool TransactionCommit();
    void TransactionRollBack();
    bool ParameterBinding(sqlite3_stmt* statement, const std::vector<std::string>& attrList,
                          const std::vector<std::vector<std::string>>& values, size_t row);
    bool ExecuteReset(sqlite3_stmt* statement);
    bool ExecuteBindingClear(sqlite3_stmt* statement);
    DataTable ExecuteQuery(std::string_view query);
    void CreateDataTable(sqlite3_stmt* statement, DataTable& table);
    std::string GetColumnName(sqlite3_stmt* statement, int column);
    int ExecuteWithTransaction(std::string_view query);
};

} // namespace data
