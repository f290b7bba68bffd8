// Runs of the game in child processes, for the checks that kill it or confine its disk: a run tells its
// parent what it saw one line at a time through a pipe, and the parent reads the save afterwards as the
// game opens it, with the key file's key.
#pragma once

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

// The game's data headers first: their names would clash with the database's macros.
#include "data/models/DBModel.h"
#include "platform/KeyFile.h"
#include "support/Forked.h"

#define SQLITE_HAS_CODEC 1
#include <sqlcipher/sqlite3.h>

namespace reliability
{

// One line to the parent.
inline void Tell(int pipe, const std::string& line)
{
    const std::string text = line + "\n";
    [[maybe_unused]] const ssize_t written = ::write(pipe, text.data(), text.size());
}

struct ChildOutcome
{
    int Signal = 0; // the signal that ended it, or 0
    int Exit = 0;   // its exit code otherwise
    std::vector<std::string> Lines;

    // The text after "`tag` " of the first line that starts so, or empty.
    std::string Told(const std::string& tag) const
    {
        for (const std::string& line : Lines)
        {
            if (line.rfind(tag + " ", 0) == 0)
            {
                return line.substr(tag.size() + 1);
            }
        }
        return {};
    }
};

// A loopback server in a process of its own, made before any game run. A run forked from a process whose
// server threads hold locks (the sanitisers' allocator has some) can wait on one of them for ever; forked
// from a parent with no threads of its own, it cannot.
template <class Server>
class ServerProcess
{
public:
    template <class... Arguments>
    explicit ServerProcess(Arguments&&... arguments)
    {
        int pipes[2];
        if (::pipe(pipes) != 0)
        {
            return;
        }
        std::fflush(nullptr);
        _pid = ::fork();
        if (_pid == 0)
        {
            ::close(pipes[0]);
            testing_support::EndChild(
                [&]
                {
                    Server server(std::forward<Arguments>(arguments)...);
                    Tell(pipes[1], server.Url());
                    for (;;)
                    {
                        ::pause();
                    }
                    return 0;
                });
        }
        ::close(pipes[1]);
        char c = 0;
        while (_pid > 0 && ::read(pipes[0], &c, 1) == 1 && c != '\n')
        {
            _url += c;
        }
        ::close(pipes[0]);
    }
    ~ServerProcess()
    {
        if (_pid > 0)
        {
            ::kill(_pid, SIGKILL);
            ::waitpid(_pid, nullptr, 0);
        }
    }
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    const std::string& Url() const { return _url; }

private:
    pid_t _pid = -1;
    std::string _url;
};

// Runs `run` (given the pipe to write to) in a child, which ends with `run`'s return value. A check that
// fails in the child, or an exception that leaves `run`, fails the calling test once, here.
inline ChildOutcome InChild(const std::function<int(int pipe)>& run)
{
    int pipes[2];
    if (::pipe(pipes) != 0)
    {
        return {.Exit = -1};
    }
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0)
    {
        ::close(pipes[0]);
        testing_support::EndChild([&] { return run(pipes[1]); }, pipes[1]);
    }
    ::close(pipes[1]);
    std::string text;
    char buffer[4096];
    for (ssize_t got = 0; (got = ::read(pipes[0], buffer, sizeof buffer)) > 0;)
    {
        text.append(buffer, static_cast<size_t>(got));
    }
    ::close(pipes[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    ChildOutcome outcome;
    outcome.Signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    outcome.Exit = WIFEXITED(status) ? WEXITSTATUS(status) : 0;
    for (size_t start = 0, end = 0; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
    {
        outcome.Lines.push_back(text.substr(start, end - start));
        if (outcome.Lines.back().starts_with("failed "))
        {
            ADD_FAILURE() << "in the child, " << outcome.Lines.back().substr(7);
        }
    }
    return outcome;
}

// The save in a data folder: its integrity verdict ("ok" when sound, "no save" when there is none) and the
// stage in the player's row (0 without one).
struct Save
{
    std::string Integrity = "no save";
    int Stage = 0;
};

inline Save ReadSave(const std::filesystem::path& folder)
{
    Save save;
    if (!std::filesystem::exists(folder / "tmp.png"))
    {
        return save;
    }
    platform::KeyFile keys;
    std::string error;
    if (!keys.Read(folder / "Data.bytes", error) || !keys.Value(platform::KeyFile::DatabaseKeyTag))
    {
        save.Integrity = "no key: " + error;
        return save;
    }
    const std::string key = *keys.Value(platform::KeyFile::DatabaseKeyTag);
    sqlite3* db = nullptr;
    if (sqlite3_open_v2((folder / "tmp.png").c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
    {
        save.Integrity = "does not open";
        sqlite3_close(db);
        return save;
    }
    sqlite3_key(db, key.data(), static_cast<int>(key.size()));
    auto first = [db](const char* sql, std::string& text)
    {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK)
        {
            text = sqlite3_errmsg(db);
            return false;
        }
        const bool row = sqlite3_step(statement) == SQLITE_ROW;
        const unsigned char* value = row ? sqlite3_column_text(statement, 0) : nullptr;
        text = value ? reinterpret_cast<const char*>(value) : "";
        sqlite3_finalize(statement);
        return row;
    };
    first("PRAGMA integrity_check;", save.Integrity);
    std::string stage;
    if (first("SELECT current_stage_num FROM player_info LIMIT 1;", stage) && !stage.empty())
    {
        save.Stage = std::stoi(stage);
    }
    sqlite3_close(db);
    return save;
}

} // namespace reliability
