/*
 * Drives the data model's start, Init followed by LoadMasterData, through first and later runs,
 * failed and killed downloads, key trouble and a damaged file, and checks what is left in the
 * encrypted database. Earlier runs of the game are forked children working in the parent's
 * folders, so what they wrote to disk carries over while their singletons and log listeners do
 * not. Log lines serve to count downloads and to mark the moment at which a test steps in. The
 * interruption tests rest on one rule: the version tables are stored last, so without them the
 * next start downloads again.
 */
#include "data/models/DBModel.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include <sys/wait.h>
#include <unistd.h>

#include "data/DataFixtures.h"
#include "data/MasterServer.h"
#include "data/api/BundledMaster.h"
#include "framework/Global.h"
#include "framework/SaveDataUtility.h"
#include "platform/KeyFile.h"
#include "services/PlayerService.h"
#include "support/Forked.h"
#include "support/MasterSheet.h"

// Must stand before the include: the SQLCipher header declares sqlite3_key only when this is
// defined.
#define SQLITE_HAS_CODEC 1
#include <sqlcipher/sqlite3.h>

using data::DBModel;
using data::SQLiteHelper;
using data_tests::DataEnvironment;
using data_tests::MasterServer;
using platform_tests::Slurp;
using platform_tests::Spill;

namespace
{

// Runs `run` in a child process: an earlier run of the game on the same folders. Gives its exit code, or
// 128 + the signal that ended it; a check that failed in the child makes it non-zero.
int EarlierRun(const std::function<int()>& run)
{
    // Output still buffered at the fork would be copied into the child and could be printed twice.
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0)
    {
        // Control must not come back from here, or the child would go on as a second copy of the
        // test.
        testing_support::EndChild(run);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // SIGKILL is 9, so a killed child gives 137, clear of the 0 and 1 that the callbacks here
    // return.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

int FirstStart(DataEnvironment& environment)
{
    int failures = 0;
    return environment.StartGame(&failures) && failures == 0 ? 0 : 1;
}

// Rows in the sheet, less the header and the notes.
size_t SheetRows(const std::string& group, const std::string& table)
{
    // Counts lines straight from the repository, without the reader under test, so that an error
    // in the reader cannot hide itself. Blank lines are left out: header, notes and three rows
    // make 5 - 2 = 3. The header and the notes must both be non-blank for the subtraction to hold.
    std::ifstream file(std::filesystem::path(TESSARY_SOURCE_DIR) / "master" / group / (table + ".tsv"));
    size_t lines = 0;
    for (std::string line; std::getline(file, line);)
    {
        lines += line.empty() ? 0 : 1;
    }
    return lines - 2;
}

// The game-master version that the bundled sheets release.
int ReleasedGameVersion()
{
    const auto sheet = testing_support::MasterSheet::Read(std::filesystem::path(TESSARY_SOURCE_DIR) / "master" /
                                                          "version" / "released_master.tsv");
    return static_cast<int>(sheet.Int(0, "android_master_version"));
}

void ExpectWholeMasters(DataEnvironment& environment)
{
    // Memory and database are both compared with the sheets, because either could be whole while
    // the other is not.
    DBModel& model = DBModel::I();
    EXPECT_TRUE(model.IsCompleteReady()) << environment.AllErrors();
    EXPECT_EQ(model.Game.Parameter.Values().size(), SheetRows("game", "parameter"));
    EXPECT_EQ(model.Game.Word.Values().size(), SheetRows("game", "word"));
    EXPECT_EQ(model.Game.Push.Values().size(), SheetRows("game", "push"));
    EXPECT_EQ(SQLiteHelper::I().CountAllData("parameter"), static_cast<int>(SheetRows("game", "parameter")));
    EXPECT_EQ(SQLiteHelper::I().CountAllData("version_info"), 1);
    EXPECT_EQ(SQLiteHelper::I().CountAllData("released_master"), 1);
}

// The sqlcipher shell's output for `commands` on the database.
std::string Shell(DataEnvironment& environment, const std::string& commands)
{
    const auto script = environment.DataDir() / "commands.sql";
    const auto output = environment.DataDir() / "output.txt";
    Spill(script, commands);
    const std::string line = "sqlcipher -bail '" + environment.DatabasePath().string() + "' < '" + script.string() +
                             "' > '" + output.string() + "' 2>&1";
    std::system(line.c_str());
    return Slurp(output);
}

} // namespace

TEST(DataModel, AFirstStartFillsTheEncryptedDatabaseFromTheBundledSheets)
{
    DataEnvironment environment;
    int failures = 0;
    ASSERT_TRUE(environment.StartGame(&failures)) << environment.AllErrors();
    EXPECT_EQ(failures, 0);
    ExpectWholeMasters(environment);
    EXPECT_TRUE(environment.Errors().empty()) << environment.AllErrors();
    EXPECT_EQ(DBModel::I().Status(), DBModel::DatabaseStatus::Ready);

    // The first run counts as an app update: the game master came too, and the version was recorded.
    EXPECT_EQ(environment.CountLines("VersionマスタをDL"), 1);
    EXPECT_EQ(environment.CountLines("GameマスタをDL"), 1);
    const data::player::PlayerInfoDTO& player = *DBModel::I().Player.PlayerInfo.Value();
    EXPECT_EQ(player.GameVersion, ReleasedGameVersion());
    EXPECT_EQ(player.OldAppVersion, "1.0.0");
    EXPECT_TRUE(player.EnableReview);
    EXPECT_EQ(player.MasterEnv, "dev");
    // A plain SQLite file opens with these 15 characters; an encrypted one must not.
    EXPECT_NE(Slurp(environment.DatabasePath()).substr(0, 15), "SQLite format 3");
}

TEST(DataModel, AFirstStartWithAMasterUrlDownloadsOverHttp)
{
    // Declared before the environment and so destroyed after it: the web layer is gone before its
    // server.
    MasterServer server;
    DataEnvironment environment;
    // Has to follow the environment, whose constructor clears the URL.
    framework::Deployment::I().MasterUrl = server.Url();
    int failures = 0;
    ASSERT_TRUE(environment.StartGame(&failures)) << environment.AllErrors();
    EXPECT_EQ(failures, 0);
    ExpectWholeMasters(environment);
    const auto queries = server.Queries();
    ASSERT_EQ(queries.size(), 2u);
    EXPECT_EQ(queries[0].at("sheet"), "version");
    EXPECT_EQ(queries[1].at("sheet"), "game");
    EXPECT_EQ(queries[1].at("env"), "dev");
}

TEST(DataModel, ASecondStartNeedsNoNetworkEvenAfterAnAppUpdate)
{
    DataEnvironment environment;
    // Runs in a child so that this process still has an unstarted DBModel and must take the
    // masters from disk.
    ASSERT_EQ(EarlierRun([&] { return FirstStart(environment); }), 0);

    environment.Web().ForceReachable(false);
    environment.SetAppVersion("1.1.0");
    int failures = 0;
    ASSERT_TRUE(environment.StartGame(&failures)) << environment.AllErrors();
    EXPECT_EQ(failures, 0);
    ExpectWholeMasters(environment);
    // This is the shared tail of both download lines, so one count covers the version and the game
    // master.
    EXPECT_EQ(environment.CountLines("マスタをDL"), 0);
    // The stored masters serve as they are; the version check waits for the next download.
    EXPECT_EQ(DBModel::I().Player.PlayerInfo.Value()->OldAppVersion, "1.0.0");
}

TEST(DataModel, TheSqlcipherShellReadsTheFileOnlyWithTheKey)
{
    if (std::system("command -v sqlcipher > /dev/null 2>&1") != 0)
    {
        GTEST_SKIP() << "the sqlcipher shell is not installed";
    }
    DataEnvironment environment;
    ASSERT_TRUE(environment.StartGame()) << environment.AllErrors();
    const std::string key = framework::SaveDataUtility::GetDBKey();
    const std::string count = "SELECT count(*) FROM parameter;\n";
    // With the right key the shell prints the row count, which shows that the two failures below
    // come from the key and not from the shell.
    EXPECT_EQ(Shell(environment, "PRAGMA key = \"" + key + "\";\n" + count),
              std::to_string(SheetRows("game", "parameter")) + "\n");
    EXPECT_NE(Shell(environment, count).find("file is encrypted or is not a database"), std::string::npos);
    std::string otherKey;
    std::string error;
    otherKey = *platform::KeyFile::MakeDatabaseKey(error);
    EXPECT_NE(Shell(environment, "PRAGMA key = \"" + otherKey + "\";\n" + count).find("file is encrypted"),
              std::string::npos);
}

namespace
{

// An earlier first start that `interrupt` breaks off (the start fails once, or the process is killed); then
// this start must download again and end whole.
void ExpectTheNextStartToDownloadAgain(const std::function<void(DataEnvironment&)>& interrupt, int killedBy = 0,
                                       const std::function<void()>& inspect = {})
{
    DataEnvironment environment;
    const int earlier = EarlierRun(
        [&]
        {
            interrupt(environment);
            int failures = 0;
            // Exit code 0 means that the start broke off as planned, with one failure reported. A
            // child that is to be killed does not get this far.
            return !environment.StartGame(&failures) && failures == 1 ? 0 : 1;
        });
    ASSERT_EQ(earlier, killedBy == 0 ? 0 : 128 + killedBy);
    // Opens the database without loading masters, so the counts and inspect see what the
    // interrupted run left before the new download replaces it.
    ASSERT_TRUE(environment.Run(DBModel::I().Init()));
    EXPECT_EQ(SQLiteHelper::I().CountAllData("version_info"), 0);
    EXPECT_EQ(SQLiteHelper::I().CountAllData("released_master"), 0);
    if (inspect)
    {
        inspect();
    }

    environment.ClearLines();
    services::PlayerService::I().Init();
    const std::string env = services::PlayerService::I().SetMasterEnv();
    ASSERT_TRUE(environment.Run(DBModel::I().LoadMasterData(env, [] { ADD_FAILURE() << "the download failed"; })));
    EXPECT_EQ(environment.CountLines("VersionマスタをDL"), 1);
    EXPECT_EQ(environment.CountLines("GameマスタをDL"), 1);
    ExpectWholeMasters(environment);
}

// Takes the place of the environment's listener, so Errors() and Lines() stop growing in this
// process. The tests rely on act running inside the log call, before the code that wrote the line
// goes on; it runs again for each further match.
void WhenLogged(std::string_view part, std::function<void()> act)
{
    engine::Log::SetListener(
        [part = std::string(part), act = std::move(act)](engine::LogChannel, std::string_view line)
        {
            if (line.find(part) != std::string_view::npos)
            {
                act();
            }
        });
}

} // namespace

TEST(DataModel, AFailedGameDownloadStoresNoVersionTables)
{
    ExpectTheNextStartToDownloadAgain(
        [](DataEnvironment&)
        {
            WhenLogged("GameマスタをDL",
                       []
                       {
                           // The responder goes in once the game download is announced, so the
                           // version request has already been answered and the 503 meets the game
                           // request.
                           framework::LKApplication::Web().SetResponder(
                               std::string(framework::URL::BundledMasterUrl),
                               [](const std::string&) { return platform::WebResult{.Status = 503, .Body = "down"}; });
                       });
        });
}

namespace
{

// Kills the process when the database is about to run a statement that contains `part`: every connection
// that the process opens from now on reports its statements.
void KillBefore(const char* part)
{
    // Static because the callbacks below are plain function pointers and cannot capture. The
    // pointer itself is kept, so part must live as long as the process; the tests pass string
    // literals.
    static const char* trigger = nullptr;
    trigger = part;
    // The registration lasts for the whole process, so this belongs in a child. SQLite calls the
    // function with its real three arguments despite the type it is cast to.
    sqlite3_auto_extension(
        reinterpret_cast<void (*)()>(+[](sqlite3* db, char**, const sqlite3_api_routines*)
                                     {
                                         // A STMT trace fires as the statement starts to run, with
                                         // its SQL text in the last argument, so the kill lands
                                         // before the statement takes effect. SIGKILL cannot be
                                         // caught: no destructor or rollback in this process gets
                                         // a turn.
                                         sqlite3_trace_v2(
                                             db, SQLITE_TRACE_STMT,
                                             [](unsigned, void*, void*, void* sql)
                                             {
                                                 if (std::strstr(static_cast<const char*>(sql), trigger))
                                                 {
                                                     ::kill(::getpid(), SIGKILL);
                                                 }
                                                 return 0;
                                             },
                                             nullptr);
                                         return SQLITE_OK;
                                     }));
}

} // namespace

// The inspection proves that the kill came midway: parameter rows are on disk, and yet they must
// not pass for a whole master.
TEST(DataModel, AKillWhileTheGameMasterIsStoredLeavesTheNextStartToDownloadAgain)
{
    // The word, parameter and four more tables are stored by then, the rest not yet.
    ExpectTheNextStartToDownloadAgain([](DataEnvironment&)
                                      { WhenLogged("GameマスタをDL", [] { KillBefore("CREATE TABLE \"stage\""); }); },
                                      SIGKILL, [] { EXPECT_GT(SQLiteHelper::I().CountAllData("parameter"), 0); });
}

// The narrowest gap: the player already has the new game version, and still the next start must
// download, so a recorded version alone does not count as a finished load.
TEST(DataModel, AKillJustBeforeTheVersionTablesAreStoredLeavesTheNextStartToDownloadAgain)
{
    ExpectTheNextStartToDownloadAgain(
        [](DataEnvironment&) { WhenLogged("GameマスタをDL", [] { KillBefore("CREATE TABLE \"version_info\""); }); },
        SIGKILL,
        // Every game table and the game version were stored by then.
        [] { EXPECT_EQ(DBModel::I().Player.PlayerInfo.Value()->GameVersion, ReleasedGameVersion()); });
}

TEST(DataModel, AGameTableThatCannotBeStoredStoresNoVersionTables)
{
    ExpectTheNextStartToDownloadAgain(
        [](DataEnvironment&)
        {
            // Another program takes the file's write lock while the game master is on its way.
            WhenLogged("GameマスタをDL",
                       []
                       {
                           // Static and not closed, so the lock taken below lasts until the child
                           // ends. The store then fails without a kill, and the start must report
                           // one failure.
                           static sqlite3* other = nullptr;
                           const std::string key = framework::SaveDataUtility::GetDBKey();
                           sqlite3_open(SQLiteHelper::Define::DatabasePath().c_str(), &other);
                           sqlite3_key(other, key.data(), static_cast<int>(key.size()));
                           sqlite3_exec(other, "BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr);
                       });
        });
}

TEST(DataModel, APackagedKeyIsInstalledAndABadReadNeverReplacesIt)
{
    DataEnvironment environment;
    const auto packaged = environment.ShareDir() / "Data" / "Data.bytes";
    std::filesystem::create_directories(packaged.parent_path());
    std::string error;
    const std::string key = *platform::KeyFile::MakeDatabaseKey(error);
    const std::string keyFile = R"({"DBKey":")" + key + "\"}";
    Spill(packaged, keyFile);
    ASSERT_TRUE(environment.Run(DBModel::I().CopyDataFile()));
    EXPECT_EQ(Slurp(framework::SaveDataUtility::DataPath()), keyFile);
    EXPECT_EQ(framework::SaveDataUtility::GetDBKey(), key);

    // Empty, cut-off and binary content. The explicit length 2 is needed because a C string would
    // end at the leading zero byte.
    for (const std::string& bad : {std::string(), std::string("{\"DBKey\":"), std::string("\x00\x01", 2)})
    {
        Spill(packaged, bad);
        environment.ClearLines();
        ASSERT_TRUE(environment.Run(DBModel::I().CopyDataFile()));
        EXPECT_EQ(Slurp(framework::SaveDataUtility::DataPath()), keyFile);
        EXPECT_EQ(environment.Errors().size(), 1u) << environment.AllErrors();
    }
    EXPECT_EQ(framework::SaveDataUtility::GetDBKey(), key);
}

TEST(DataModel, WithoutAPackagedKeyTheFirstStartMakesOneAndKeepsIt)
{
    DataEnvironment environment;
    ASSERT_TRUE(environment.Run(DBModel::I().CopyDataFile()));
    const std::string key = framework::SaveDataUtility::GetDBKey();
    EXPECT_EQ(key.size(), 67u);
    EXPECT_EQ(platform_tests::Mode(framework::SaveDataUtility::DataPath()), 0600u);
    // The second call finds an installed key and must keep it; a fresh one would not open a
    // database made with the first.
    ASSERT_TRUE(environment.Run(DBModel::I().CopyDataFile()));
    EXPECT_EQ(framework::SaveDataUtility::GetDBKey(), key);
}

TEST(DataModel, WithNoKeyTheDatabaseIsNeitherOpenedNorCreated)
{
    DataEnvironment environment;
    // A release's key file that cannot be read, and no earlier copy: making a key of our own would part the
    // installation from the release's key for good.
    const auto packaged = environment.ShareDir() / "Data" / "Data.bytes";
    std::filesystem::create_directories(packaged.parent_path());
    Spill(packaged, "");
    // Run gives true because the routine ended, not because it succeeded; the outcome is in
    // Status().
    ASSERT_TRUE(environment.Run(DBModel::I().Init()));
    EXPECT_EQ(DBModel::I().Status(), DBModel::DatabaseStatus::NoKey);
    EXPECT_FALSE(DBModel::I().IsInitialize());
    EXPECT_FALSE(std::filesystem::exists(environment.DatabasePath()));
    EXPECT_FALSE(std::filesystem::exists(framework::SaveDataUtility::DataPath()));

    services::PlayerService::I().Init();
    int failures = 0;
    environment.Run(DBModel::I().LoadMasterData("dev", [&] { ++failures; }), 5);
    EXPECT_EQ(failures, 1);
    EXPECT_FALSE(std::filesystem::exists(environment.DatabasePath()));
}

namespace
{

void ExpectUntouchedAndReported(const std::function<void(DataEnvironment&)>& spoil)
{
    DataEnvironment environment;
    ASSERT_EQ(EarlierRun([&] { return FirstStart(environment); }), 0);
    spoil(environment);
    // Taken after the spoiling, so the final comparison measures what Init and LoadMasterData did
    // to the file and not the damage itself.
    const std::string before = Slurp(environment.DatabasePath());
    environment.ClearLines();
    ASSERT_TRUE(environment.Run(DBModel::I().Init()));
    EXPECT_EQ(DBModel::I().Status(), DBModel::DatabaseStatus::Unreadable);
    EXPECT_FALSE(DBModel::I().IsInitialize());
    EXPECT_EQ(environment.Errors().size(), 1u) << environment.AllErrors();
    int failures = 0;
    environment.Run(DBModel::I().LoadMasterData("dev", [&] { ++failures; }), 5);
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(Slurp(environment.DatabasePath()), before);
}

} // namespace

TEST(DataModel, ADatabaseThatTheKeyDoesNotOpenIsLeftUntouched)
{
    ExpectUntouchedAndReported(
        [](DataEnvironment&)
        {
            std::string error;
            const std::string other = *platform::KeyFile::MakeDatabaseKey(error);
            // The database stays encrypted with the first key while the key file now holds another
            // well-formed one. A failed ASSERT in here leaves the lambda, not the test around it.
            ASSERT_TRUE(platform::KeyFile::Install("{\"DBKey\":\"" + other + "\"}",
                                                   framework::SaveDataUtility::DataPath(), error));
        });
}

TEST(DataModel, ADamagedDatabaseIsLeftUntouched)
{
    ExpectUntouchedAndReported(
        [](DataEnvironment& environment)
        {
            std::fstream file(environment.DatabasePath(), std::ios::in | std::ios::out | std::ios::binary);
            // Overwrites 32 bytes from offset 3272; opening for both in and out keeps the rest of
            // the file. SQLCipher authenticates each page by default, so altered bytes show up as
            // a page that cannot be read.
            file.seekp(3 * 1024 + 200);
            file.write(std::string(32, '\x5a').data(), 32);
        });
}

TEST(DataModel, AResetForgetsTheLoadUntilTheNextOne)
{
    DataEnvironment environment;
    ASSERT_TRUE(environment.StartGame());
    bool called = false;
    // Reset must keep the database open but drop the loaded state. The load after it then rebuilds
    // from the stored tables, hence the expected count of zero download lines.
    ASSERT_TRUE(environment.Run(DBModel::I().Reset([&] { called = true; })));
    EXPECT_TRUE(called);
    EXPECT_TRUE(DBModel::I().IsInitialize());
    EXPECT_FALSE(DBModel::I().IsCompleteReady());
    environment.ClearLines();
    ASSERT_TRUE(environment.Run(DBModel::I().LoadMasterData("dev", {})));
    EXPECT_TRUE(DBModel::I().IsCompleteReady());
    EXPECT_EQ(environment.CountLines("マスタをDL"), 0);
}
