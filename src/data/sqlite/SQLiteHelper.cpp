/*
 * Runs every database operation on one connection handle, DatabasePtr, that lives only as long as
 * the operation. The operations that call Open hold a ScopeExit that closes the handle on each way
 * out, so they must not be nested: a second Open would overwrite the handle. Prepare,
 * IsExistTable, IsLackingForColumns, AlterTable, ExecuteQuery and the transaction calls work on
 * the handle that their caller has opened. Statements are finalized before the scope ends, because
 * sqlite3_close refuses a connection that still has one. Writes of rows run inside a transaction,
 * which is rolled back on failure.
 */
#include "data/sqlite/SQLiteHelper.h"

#include <charconv>
#include <utility>

// The library declares its key calls only for builds that ask for them.
#define SQLITE_HAS_CODEC 1
#include <sqlcipher/sqlite3.h>

#include "framework/LocalStores.h"
#include "framework/SaveDataUtility.h"

namespace data
{
namespace
{

// Runs `end` when the scope is left, on every path.
template <class F>
class ScopeExit
{
public:
    explicit ScopeExit(F end)
        : _end(std::move(end))
    {
    }
    ~ScopeExit() { _end(); }
    // A copy would run `end` a second time, so copying is ruled out.
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;

private:
    F _end;
};

// Accepts the text forms that QueryBuilder::TextForm gives to integers and bools, so "True" is
// stored as 1. The whole text must be a number within int64_t: "12x", " 5" and an empty text all
// give false, and the row is then refused instead of being stored as 0.
bool ParseInteger(std::string_view text, int64_t& number)
{
    if (text == "False")
    {
        text = "0";
    }
    else if (text == "True")
    {
        text = "1";
    }
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

// Reads the plain and exponent forms of TextForm(float), such as "0.5" and "1E+20", whatever the
// locale.
bool ParseReal(std::string_view text, double& number)
{
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

} // namespace

std::filesystem::path SQLiteHelper::Define::DatabasePath()
{
    return framework::LocalStores::DataDir() / DB_NAME;
}

int SQLiteHelper::Open()
{
    // Without a key the file is not even opened: opening would create it unencrypted.
    std::string key = framework::SaveDataUtility::GetDBKey();
    if (key.empty())
    {
        return SQLITE_ERROR;
    }
    const int opened = sqlite3_open(Define::DatabasePath().c_str(), &DatabasePtr);
    if (opened != SQLITE_OK)
    {
        // sqlite3_open usually hands back a handle even when it fails, and that handle has to be
        // closed too.
        sqlite3_close(DatabasePtr);
        DatabasePtr = nullptr;
        return opened;
    }
    // A raw key (x'…'), so no key derivation runs on this open.
    sqlite3_key(DatabasePtr, key.data(), static_cast<int>(key.size()));
    // This does not prove that the key fits: SQLCipher checks it only when a page is first read.
    // CheckDatabase makes such a read.
    return SQLITE_OK;
}

void SQLiteHelper::Close()
{
    if (DatabasePtr)
    {
        sqlite3_close(DatabasePtr);
        DatabasePtr = nullptr;
    }
}

// On failure `statement` is left null, so callers can return without finalizing. The length is
// passed because a string_view need not end in a null character.
int SQLiteHelper::Prepare(std::string_view query, sqlite3_stmt*& statement)
{
    statement = nullptr;
    const int result =
        sqlite3_prepare_v2(DatabasePtr, query.data(), static_cast<int>(query.size()), &statement, nullptr);
    if (result != SQLITE_OK)
    {
        Finalize(statement);
    }
    return result;
}

// Reduces the outcome to three values: a row is ready, the statement is done, or SQLITE_ERROR for
// everything else, such as a busy database or a violated constraint.
int SQLiteHelper::ExecuteSQL(sqlite3_stmt* statement)
{
    const int result = sqlite3_step(statement);
    return result == SQLITE_ROW || result == SQLITE_DONE ? result : SQLITE_ERROR;
}

// Takes the pointer by reference and clears it, so a second call with the same variable does
// nothing.
void SQLiteHelper::Finalize(sqlite3_stmt*& statement)
{
    if (statement)
    {
        sqlite3_finalize(statement);
        statement = nullptr;
    }
}

SQLiteHelper::DatabaseCheck SQLiteHelper::CheckDatabase()
{
    // Asked before Open, which reports a missing key and a failed open in ways the caller could
    // not tell apart.
    if (framework::SaveDataUtility::GetDBKey().empty())
    {
        return DatabaseCheck::NoKey;
    }
    if (Open() != SQLITE_OK)
    {
        return DatabaseCheck::Unreadable;
    }
    ScopeExit close([this] { Close(); });
    // Reads every page once: a refused key fails on the first, a damaged page wherever it is, and both are
    // found before anything writes to the file.
    sqlite3_stmt* statement = nullptr;
    if (Prepare("PRAGMA quick_check;", statement) != SQLITE_OK)
    {
        return DatabaseCheck::Unreadable;
    }
    bool healthy = false;
    // A sound file yields the single row "ok"; otherwise the rows describe problems, so the first
    // row is enough to decide.
    if (ExecuteSQL(statement) == SQLITE_ROW)
    {
        // The text belongs to the statement, so it is compared before Finalize releases it.
        const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        healthy = verdict && std::string_view(verdict) == "ok";
    }
    Finalize(statement);
    return healthy ? DatabaseCheck::Usable : DatabaseCheck::Unreadable;
}

// Needs an open connection. Failures have their own states, so that a lookup that did not work is
// never taken for a missing table.
SQLiteHelper::TableState SQLiteHelper::IsExistTable(std::string_view tableName)
{
    sqlite3_stmt* statement = nullptr;
    if (Prepare("SELECT count(*) FROM sqlite_master WHERE type='table' AND name=?;", statement) != SQLITE_OK)
    {
        return TableState::ERROR_PREPARE_SQL;
    }
    if (sqlite3_bind_text(statement, 1, tableName.data(), static_cast<int>(tableName.size()), SQLITE_TRANSIENT) !=
        SQLITE_OK)
    {
        Finalize(statement);
        return TableState::ERROR_PREPARE_SQL;
    }
    // count(*) gives one row even when nothing matches, so anything but a row is an error.
    if (ExecuteSQL(statement) != SQLITE_ROW)
    {
        Finalize(statement);
        return TableState::ERROR_EXECUTE_SQL;
    }
    const int64_t count = sqlite3_column_int64(statement, 0);
    sqlite3_reset(statement);
    Finalize(statement);
    return count > 0 ? TableState::EXIST_TABLE : TableState::NOT_EXIST_TABLE;
}

// Returns how many columns the table has now, not how many it lacks, or -1 when the probe cannot
// be prepared. `nameList` must not be empty, which CreateTable checks beforehand.
int SQLiteHelper::IsLackingForColumns(std::string_view tableName, const std::vector<std::string>& nameList)
{
    // Prepared only: the column count is known without stepping.
    sqlite3_stmt* statement = nullptr;
    const std::string probe =
        "SELECT * FROM " + QueryBuilder::Quote(tableName) + " WHERE " + QueryBuilder::Quote(nameList.front()) + " = 1";
    if (Prepare(probe, statement) != SQLITE_OK)
    {
        return -1;
    }
    const int count = sqlite3_column_count(statement);
    Finalize(statement);
    return count;
}

// Adds the declared columns from index `existingCount` on: with 3 existing and 5 declared, those
// at indexes 3 and 4. Each ALTER takes effect by itself, so after a failure the earlier additions
// stay, and the next CreateTable counts them and goes on from there.
bool SQLiteHelper::AlterTable(std::string_view tableName, const std::vector<std::string>& attrList,
                              const std::vector<std::string>& nameList, int existingCount)
{
    for (size_t i = static_cast<size_t>(existingCount); i < nameList.size(); ++i)
    {
        const std::string query = "ALTER TABLE " + QueryBuilder::Quote(tableName) + " ADD COLUMN " +
                                  QueryBuilder::Quote(nameList[i]) + " " + attrList[i];
        if (sqlite3_exec(DatabasePtr, query.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
        {
            return false;
        }
    }
    return true;
}

// Creates a missing table or appends the columns that an existing one lacks. Columns are matched
// by count alone, never by name, so a new column must go at the end of the declaration; renaming
// or reordering one changes nothing in an existing table.
int SQLiteHelper::CreateTable(std::string_view tableName, const std::vector<std::string>& attrList,
                              const std::vector<std::string>& nameList, const std::vector<std::string>& defaultList)
{
    if (nameList.empty() || attrList.size() != nameList.size())
    {
        return SQLITE_ERROR;
    }
    if (Open() != SQLITE_OK)
    {
        return SQLITE_ERROR;
    }
    ScopeExit close([this] { Close(); });
    switch (IsExistTable(tableName))
    {
    case TableState::NOT_EXIST_TABLE:
    {
        const std::string query = QueryBuilder::CreateTableQuery(tableName, attrList, nameList, defaultList);
        if (query.empty())
        {
            return SQLITE_ERROR;
        }
        sqlite3_stmt* statement = nullptr;
        if (Prepare(query, statement) != SQLITE_OK)
        {
            return SQLITE_ERROR;
        }
        const int stepped = ExecuteSQL(statement);
        Finalize(statement);
        return stepped == SQLITE_DONE ? SQLITE_OK : SQLITE_ERROR;
    }
    case TableState::EXIST_TABLE:
    {
        // Columns are only ever appended, so the existing ones are the first of the declaration.
        const int existing = IsLackingForColumns(tableName, nameList);
        if (existing < 0)
        {
            return SQLITE_ERROR;
        }
        // A table with more columns than the declaration is accepted as it is.
        if (static_cast<size_t>(existing) >= nameList.size())
        {
            return SQLITE_OK;
        }
        // The defaults are merged in because SQLite refuses to add a NOT NULL column without a
        // non-null default; existing rows then read as that default.
        return AlterTable(tableName, QueryBuilder::GetInsertAttriList(attrList, defaultList), nameList, existing)
                   ? SQLITE_OK
                   : SQLITE_ERROR;
    }
    // Both lookup errors end here, so nothing is created or altered on an uncertain answer.
    default:
        return SQLITE_ERROR;
    }
}

bool SQLiteHelper::DropTable(std::string_view tableName)
{
    if (Open() != SQLITE_OK)
    {
        return false;
    }
    ScopeExit close([this] { Close(); });
    // A table that does not exist gives false, just like a failed drop.
    if (IsExistTable(tableName) != TableState::EXIST_TABLE)
    {
        return false;
    }
    sqlite3_stmt* statement = nullptr;
    if (Prepare("DROP TABLE " + QueryBuilder::Quote(tableName) + ";", statement) != SQLITE_OK)
    {
        return false;
    }
    const int stepped = ExecuteSQL(statement);
    Finalize(statement);
    return stepped == SQLITE_DONE;
}

bool SQLiteHelper::TransactionStart()
{
    return sqlite3_exec(DatabasePtr, "BEGIN;", nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool SQLiteHelper::TransactionCommit()
{
    return sqlite3_exec(DatabasePtr, "COMMIT;", nullptr, nullptr, nullptr) == SQLITE_OK;
}

void SQLiteHelper::TransactionRollBack()
{
    sqlite3_exec(DatabasePtr, "ROLLBACK;", nullptr, nullptr, nullptr);
}

// `values` is laid out by column, as CreateDataList builds it: values[c][row] is the cell for
// column c. Returns false at the first cell that is missing, unparsable or not accepted, and the
// caller then abandons the whole insert.
bool SQLiteHelper::ParameterBinding(sqlite3_stmt* statement, const std::vector<std::string>& attrList,
                                    const std::vector<std::vector<std::string>>& values, size_t row)
{
    for (size_t c = 0; c < values.size(); ++c)
    {
        if (c >= attrList.size() || row >= values[c].size())
        {
            return false;
        }
        const std::string& text = values[c][row];
        const std::string& attribute = attrList[c];
        // SQLite numbers parameters from 1, so column 0 binds to parameter 1.
        const int parameter = static_cast<int>(c + 1);
        // Starts as an error, so an attribute that equals none of the four known texts fails the
        // row. The comparison is exact: attributes must come here without an added DEFAULT clause.
        int bound = SQLITE_ERROR;
        if (attribute == AttrType::PrimaryKey || attribute == AttrType::Integer)
        {
            int64_t number = 0;
            if (!ParseInteger(text, number))
            {
                return false;
            }
            bound = sqlite3_bind_int64(statement, parameter, number);
        }
        else if (attribute == AttrType::Text)
        {
            // SQLITE_TRANSIENT makes SQLite take its own copy of the text.
            bound =
                sqlite3_bind_text(statement, parameter, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        }
        else if (attribute == AttrType::Real)
        {
            double number = 0;
            if (!ParseReal(text, number))
            {
                return false;
            }
            bound = sqlite3_bind_double(statement, parameter, number);
        }
        if (bound != SQLITE_OK)
        {
            return false;
        }
    }
    return true;
}

bool SQLiteHelper::ExecuteReset(sqlite3_stmt* statement)
{
    return sqlite3_reset(statement) == SQLITE_OK;
}

// A reset keeps the bound values, so they are cleared separately before the next row.
bool SQLiteHelper::ExecuteBindingClear(sqlite3_stmt* statement)
{
    return sqlite3_clear_bindings(statement) == SQLITE_OK;
}

// Writes all rows or none: if the third of three rows fails, the first two are rolled back as
// well. Rows already in the table whose ids are not among `values` stay. A `rowCount` of 0 commits
// an empty transaction and succeeds.
int SQLiteHelper::InsertData(std::string_view tableName, const std::vector<std::string>& attrList,
                             const std::vector<std::string>& nameList,
                             const std::vector<std::vector<std::string>>& values, size_t rowCount)
{
    // There may be fewer value lists than names, and only the first names are then written; more
    // lists would have no column to go to.
    if (values.empty() || values.size() > nameList.size())
    {
        return SQLITE_ERROR;
    }
    if (Open() != SQLITE_OK)
    {
        return SQLITE_ERROR;
    }
    ScopeExit close([this] { Close(); });
    if (!TransactionStart())
    {
        return SQLITE_ERROR;
    }
    sqlite3_stmt* statement = nullptr;
    if (Prepare(QueryBuilder::InsertDataQuery(tableName, nameList, values.size()), statement) != SQLITE_OK)
    {
        TransactionRollBack();
        return SQLITE_ERROR;
    }
    for (size_t row = 0; row < rowCount; ++row)
    {
        // The order matters: one statement is reused for all rows, and SQLite refuses new bindings
        // on a stepped statement until it has been reset.
        if (!ParameterBinding(statement, attrList, values, row) || ExecuteSQL(statement) != SQLITE_DONE ||
            !ExecuteReset(statement) || !ExecuteBindingClear(statement))
        {
            TransactionRollBack();
            Finalize(statement);
            return SQLITE_ERROR;
        }
    }
    Finalize(statement);
    // A failed commit can leave the transaction open, hence the rollback.
    if (!TransactionCommit())
    {
        TransactionRollBack();
        return SQLITE_ERROR;
    }
    return SQLITE_OK;
}

std::string SQLiteHelper::GetColumnName(sqlite3_stmt* statement, int column)
{
    const char* name = sqlite3_column_name(statement, column);
    return name ? name : "";
}

// Copies every cell out of the statement, so the table remains valid after Finalize and Close.
// Column names are filled in even when there are no rows.
void SQLiteHelper::CreateDataTable(sqlite3_stmt* statement, DataTable& table)
{
    const int columns = sqlite3_column_count(statement);
    for (int c = 0; c < columns; ++c)
    {
        table.Columns.push_back(GetColumnName(statement, c));
    }
    while (true)
    {
        const int stepped = sqlite3_step(statement);
        if (stepped != SQLITE_ROW)
        {
            // A damaged page or a lost key ends the read early; those rows are not the table.
            table.Complete = stepped == SQLITE_DONE;
            return;
        }
        std::vector<DataValue> values;
        values.reserve(static_cast<size_t>(columns));
        for (int c = 0; c < columns; ++c)
        {
            // The type is asked before the value is fetched, since fetching may convert the cell
            // and make its type undefined.
            switch (sqlite3_column_type(statement, c))
            {
            case SQLITE_INTEGER:
                values.emplace_back(static_cast<int64_t>(sqlite3_column_int64(statement, c)));
                break;
            case SQLITE_FLOAT:
                values.emplace_back(sqlite3_column_double(statement, c));
                break;
            case SQLITE_TEXT:
            {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, c));
                // The length comes from SQLite, so text with embedded null characters is kept
                // whole.
                values.emplace_back(
                    std::string(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(statement, c))));
                break;
            }
            case SQLITE_BLOB:
            {
                const auto* bytes = static_cast<const uint8_t*>(sqlite3_column_blob(statement, c));
                const auto size = static_cast<size_t>(sqlite3_column_bytes(statement, c));
                // An empty blob comes back as a null pointer and becomes an empty vector, distinct
                // from a null cell.
                values.emplace_back(bytes ? std::vector<uint8_t>(bytes, bytes + size) : std::vector<uint8_t>{});
                break;
            }
            default:
                values.emplace_back(std::monostate{});
                break;
            }
        }
        // Each branch of the switch adds exactly one value, which meets AddRow's demand for one
        // per column.
        table.AddRow(std::move(values));
    }
}

DataTable SQLiteHelper::ExecuteQuery(std::string_view query)
{
    DataTable table;
    sqlite3_stmt* statement = nullptr;
    if (Prepare(query, statement) != SQLITE_OK)
    {
        table.Complete = false;
        return table;
    }
    CreateDataTable(statement, table);
    Finalize(statement);
    return table;
}

// A missing table gives no rows with Complete still true, while a failed open, lookup or read sets
// it to false. Callers must test Complete before taking an empty result for an empty table.
DataTable SQLiteHelper::GetAllData(std::string_view tableName)
{
    DataTable table;
    if (Open() != SQLITE_OK)
    {
        table.Complete = false;
        return table;
    }
    ScopeExit close([this] { Close(); });
    switch (IsExistTable(tableName))
    {
    case TableState::NOT_EXIST_TABLE:
        return table;
    case TableState::EXIST_TABLE:
        return ExecuteQuery("SELECT * FROM " + QueryBuilder::Quote(tableName) + ";");
    default:
        table.Complete = false;
        return table;
    }
}

// Failures also return 0, so 0 alone does not prove that the table is empty.
int SQLiteHelper::CountAllData(std::string_view tableName)
{
    if (Open() != SQLITE_OK)
    {
        return 0;
    }
    ScopeExit close([this] { Close(); });
    sqlite3_stmt* statement = nullptr;
    if (Prepare("SELECT COUNT(\"id\") from " + QueryBuilder::Quote(tableName) + ";", statement) != SQLITE_OK)
    {
        return 0;
    }
    if (ExecuteSQL(statement) != SQLITE_ROW)
    {
        Finalize(statement);
        return 0;
    }
    const int64_t count = sqlite3_column_int64(statement, 0);
    Finalize(statement);
    return static_cast<int>(count);
}

int SQLiteHelper::ExecuteWithTransaction(std::string_view query)
{
    if (Open() != SQLITE_OK)
    {
        return SQLITE_ERROR;
    }
    ScopeExit close([this] { Close(); });
    if (!TransactionStart())
    {
        return SQLITE_ERROR;
    }
    sqlite3_stmt* statement = nullptr;
    if (Prepare(query, statement) != SQLITE_OK)
    {
        TransactionRollBack();
        return SQLITE_ERROR;
    }
    const int stepped = ExecuteSQL(statement);
    Finalize(statement);
    // The commit is tried only when the step succeeded; a failure of either one leads to the
    // rollback. A query that returns a row counts as a success too.
    if (stepped == SQLITE_ERROR || !TransactionCommit())
    {
        TransactionRollBack();
        return SQLITE_ERROR;
    }
    return SQLITE_OK;
}

// Gives an empty table its row with id 1; the other columns take their declared defaults. This is
// a plain INSERT, not REPLACE, so if the count was 0 because of a failure, an existing row with id
// 1 is not overwritten. Both calls open and close the connection themselves.
void SQLiteHelper::InsertInitData(std::string_view tableName)
{
    if (CountAllData(tableName) == 0)
    {
        ExecuteWithTransaction("INSERT INTO " + QueryBuilder::Quote(tableName) + " ( \"id\" ) VALUES ( 1 );");
    }
}

} // namespace data
