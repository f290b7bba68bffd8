/*
 * Captures the SQL a save runs and plays it back on a separate connection against the clock.
 * StartCapture registers a hook that SQLite calls as a connection opens, and the hook attaches a
 * trace that appends statement texts to one shared list, which StopCapture hands over. Replay runs
 * such a list on a keyed or plain file, and CopySchema uses it to create the tables there first.
 * Only connections opened after StartCapture are caught.
 */
#include "SaveReplay.h"

#include <chrono>
#include <stdexcept>

// Must come before the include, as the header declares sqlite3_key only when this is defined.
#define SQLITE_HAS_CODEC 1
#include <sqlcipher/sqlite3.h>

namespace bench
{
namespace
{
std::vector<std::string> captured;

int Trace(unsigned, void*, void* statement, void*)
{
    char* text = sqlite3_expanded_sql(static_cast<sqlite3_stmt*>(statement));
    if (text)
    {
        captured.emplace_back(text);
        sqlite3_free(text);
    }
    return 0;
}

int WatchConnection(sqlite3* db, const char**, const sqlite3_api_routines*)
{
    sqlite3_trace_v2(db, SQLITE_TRACE_STMT, Trace, nullptr);
    return SQLITE_OK;
}

sqlite3* OpenKeyed(const std::filesystem::path& file, const std::string& key)
{
    sqlite3* db = nullptr;
    if (sqlite3_open(file.c_str(), &db) != SQLITE_OK)
    {
        // A failed open can still leave a handle, which has to be closed too.
        sqlite3_close(db);
        throw std::runtime_error("cannot open " + file.string());
    }
    if (!key.empty())
    {
        // The key has to be set before the first statement reads the file.
        sqlite3_key(db, key.data(), static_cast<int>(key.size()));
    }
    return db;
}
} // namespace

void StartCapture()
{
    captured.clear();
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(WatchConnection));
}

std::vector<std::string> StopCapture()
{
    sqlite3_reset_auto_extension();
    return std::move(captured);
}

double Replay(const std::filesystem::path& file, const std::string& key, const std::vector<std::string>& statements)
{
    const auto start = std::chrono::steady_clock::now();
    sqlite3* db = OpenKeyed(file, key);
    for (const std::string& statement : statements)
    {
        char* error = nullptr;
        if (sqlite3_exec(db, statement.c_str(), nullptr, nullptr, &error) != SQLITE_OK)
        {
            const std::string message = error ? error : "?";
            sqlite3_free(error);
            sqlite3_close(db);
            throw std::runtime_error("a replayed statement failed: " + message);
        }
    }
    sqlite3_close(db);
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void CopySchema(const std::filesystem::path& from, const std::string& key, const std::filesystem::path& to)
{
    sqlite3* source = OpenKeyed(from, key);
    std::vector<std::string> schema;
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(source, "SELECT sql FROM sqlite_master WHERE type = 'table' AND sql IS NOT NULL;", -1,
                       &statement, nullptr);
    while (sqlite3_step(statement) == SQLITE_ROW)
    {
        // Copied at once, because the column's text lasts only until the next step or the
        // finalize.
        schema.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
    }
    sqlite3_finalize(statement);
    sqlite3_close(source);
    if (schema.empty())
    {
        throw std::runtime_error("the save holds no tables");
    }
    Replay(to, "", schema);
}

} // namespace bench
