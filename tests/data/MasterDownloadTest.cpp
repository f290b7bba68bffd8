/*
 * Runs the master download from address to outcome and checks each stage by what it leaves behind:
 * the cached tables, the row counts in the database, the logged lines and the number of callback
 * calls. The helpers build small JSON documents, which reach the code through a loopback HTTP
 * server, a zip archive or an asset file. Tests that use the server create it before the
 * environment, then point the deployment setting or the request at its address. Work that spans
 * frames is driven by the environment, so callbacks and results are held in shared counters that
 * the running task can still reach.
 */
#include "data/api/MasterAPIClient.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include <nlohmann/json.hpp>
#include <zip.h>

#include "data/DataFixtures.h"
#include "data/MasterServer.h"
#include "data/api/MasterDataMockClient.h"
#include "engine/scene/Resources.h"
#include "framework/LKTimeUtil.h"

using data::DBModel;
using data::MasterType;
using data::SQLiteHelper;
using data_tests::DataEnvironment;
using data_tests::MasterServer;
using nlohmann::json;

namespace
{

// Builds one table as the loader expects it: row 1 the header, row 2 notes, data from row 3.
// Passing no rows leaves two rows, which is a table without data and not an empty array.
json Sheet(json header, std::vector<json> rows)
{
    // json::array keeps this an array whatever the header holds; a plain brace list becomes an
    // object when every element is a pair that starts with a string.
    json table = json::array({std::move(header), json::array({"notes"})});
    for (json& row : rows)
    {
        table.push_back(std::move(row));
    }
    return table;
}

// The loader looks for its tables under "gameMaster", so a document without this wrapper is
// refused before any table is read.
std::string Document(const json& gameMaster)
{
    return json{{"gameMaster", gameMaster}}.dump();
}

// The smallest answer used here as a valid base, with one data row in each version table. Tests
// copy it and spoil a single place, so that the error they get can come from that place only.
json VersionDocument()
{
    return {{"version_info", Sheet({"id", "min_version_android", "every_time_update"}, {{1, "1.0.0", 0}})},
            {"released_master", Sheet({"id", "app_version", "android_master_version"}, {{1, "1.0.0", 1}})}};
}

void Reply(httplib::Response& response, int status, const std::string& body)
{
    response.status = status;
    response.set_content(body, "application/json");
}

// Turns a task with a result into one without, leaving the result where the test can read it. The
// optional stays empty until the awaited task has finished, which tells "never finished" apart
// from "returned false". Both parameters are taken by value because the coroutine may resume long
// after the call expression has ended.
engine::Task<> Into(engine::Task<bool> task, std::shared_ptr<std::optional<bool>> result)
{
    *result = co_await std::move(task);
}

} // namespace

TEST(MasterDownload, AddressesNameTheEnvironmentAndTheSheet)
{
    DataEnvironment environment("2.0.1");
    framework::Deployment::I().MasterUrl = "https://example.test/{0}/exec";
    std::string error;
    // The released versions must be cached before any address is asked for, since the prd and stg
    // addresses take their version from these rows.
    ASSERT_TRUE(DBModel::I().Version.CacheFromJson(
        json{{"version_info", Sheet({"id"}, {{1}})},
             {"released_master", Sheet({"id", "app_version"}, {{1, "1.0.0"}, {2, "2.0.1"}, {3, "1.0 beta/2"}})}},
        error))
        << error;

    struct Case
    {
        std::string AppVersion;
        std::string Env;
        MasterType Type;
        std::string Query;
    };
    // In these cases dev and testB ask for the plain sheet, while prd and stg put a released
    // version before "game". Values are percent-encoded: "1.0 beta/2" becomes "1.0%20beta%2F2",
    // and the "&" and "=" inside the last environment name cannot start a second sheet parameter.
    const Case cases[] = {
        {"2.0.1", "dev", MasterType::Version, "?type=json&env=dev&sheet=version"},
        {"2.0.1", "testB", MasterType::Game, "?type=json&env=testB&sheet=game"},
        {"2.0.1", "prd", MasterType::Game, "?type=json&env=prd&sheet=2.0.1_and_game"},
        // An app version that was never released takes the last row's.
        {"9.9.9", "stg", MasterType::Game, "?type=json&env=stg&sheet=1.0%20beta%2F2_and_game"},
        {"2.0.1", "a b&sheet=x", MasterType::Version, "?type=json&env=a%20b%26sheet%3Dx&sheet=version"},
    };
    for (const Case& c : cases)
    {
        environment.SetAppVersion(c.AppVersion);
        // The endpoint in front is a setting, never a format.
        EXPECT_EQ(DBModel::I().GetMasterDownloadUrl(c.Env, c.Type), "https://example.test/{0}/exec" + c.Query);
    }
    // With no endpoint set, the same query goes behind the bundled address instead.
    framework::Deployment::I().MasterUrl.clear();
    EXPECT_EQ(DBModel::I().GetMasterDownloadUrl("dev", MasterType::Version),
              "bundled://master/?type=json&env=dev&sheet=version");
}

TEST(MasterDownload, TheRequestCarriesTheGameClocksTimeStamp)
{
    // The server goes last, after the web layer has closed its kept-alive connections.
    MasterServer server;
    DataEnvironment environment;
    framework::Deployment::I().MasterUrl = server.Url();
    environment.OpenDatabase();
    auto result = std::make_shared<std::optional<bool>>();
    // The clock is read before and after the download, so the stamp must lie in the closed range
    // between the two readings, however long the request takes.
    const int64_t before = framework::LKTimeUtil::GetNow();
    ASSERT_TRUE(environment.Run(Into(
        DBModel::I().Version.Download(DBModel::I().GetMasterDownloadUrl("dev", MasterType::Version), {}), result)));
    const int64_t after = framework::LKTimeUtil::GetNow();
    EXPECT_EQ(*result, true) << environment.AllErrors();
    const auto queries = server.Queries();
    // One download is one request; the assertion also guards the indexing below.
    ASSERT_EQ(queries.size(), 1u);
    EXPECT_EQ(queries[0].at("type"), "json");
    EXPECT_EQ(queries[0].at("env"), "dev");
    EXPECT_EQ(queries[0].at("sheet"), "version");
    // The address builder adds no "t", so this parameter comes from the download itself. A missing
    // or non-numeric value throws and fails the test.
    const int64_t stamp = std::stoll(queries[0].at("t"));
    EXPECT_GE(stamp, before);
    EXPECT_LE(stamp, after);
    // Downloading caches; storing is the loader's.
    EXPECT_EQ(DBModel::I().Version.VersionInfo.Values().size(), 1u);
    EXPECT_EQ(SQLiteHelper::I().CountAllData("version_info"), 0);
}

// Each answer is one failed download: the lines named, one call of the failure callback, nothing cached and
// nothing stored.
TEST(MasterDownload, AnAnswerThatIsNotAWholeDocumentIsOneFailure)
{
    // The server goes last, after the web layer has closed its kept-alive connections.
    MasterServer server;
    DataEnvironment environment;
    framework::Deployment::I().MasterUrl = server.Url();
    environment.OpenDatabase();

    json badCell = VersionDocument();
    // Index 2 is the first data row, after header and notes, and cell 2 is every_time_update.
    // Messages count rows from 1 and include those two, hence "row 3".
    badCell["version_info"][2][2] = "sometimes";
    json noRows = VersionDocument();
    noRows["released_master"] = Sheet({"id", "app_version"}, {});
    json duplicateHeader = VersionDocument();
    // Header cells are counted from 1 as well, so index 1 is reported as "header cell 2".
    duplicateHeader["version_info"][0][1] = 1;
    struct Case
    {
        int Status;
        std::string Body;
        std::vector<std::string> Errors;
    };
    // A bad status or an empty body logs two lines, the cause and then the bare failure prefix. A
    // body that arrives but cannot be used logs one line, with the reason after the prefix.
    const Case cases[] = {
        {404, "missing", {"Response Code=404", "マスタDL失敗: "}},
        {500, "broken", {"Response Code=500", "マスタDL失敗: "}},
        {200, "", {"handler.textがnullか空文字です", "マスタDL失敗: "}},
        {200, "<html>maintenance</html>", {"マスタDL失敗: the answer is not JSON"}},
        {200, "{\"master\":{}}", {"マスタDL失敗: the answer has no \"gameMaster\""}},
        {200, "[1,2]", {"マスタDL失敗: the answer has no \"gameMaster\""}},
        {200, "{\"gameMaster\":[]}", {"マスタDL失敗: \"gameMaster\" is not an object of tables"}},
        {200,
         Document(badCell),
         {"マスタDL失敗: version_info: row 3 column every_time_update: \"sometimes\" is not a whole number"}},
        {200, Document(noRows), {"マスタDL失敗: released_master: no rows"}},
        {200, Document(duplicateHeader), {"マスタDL失敗: version_info: row 1: header cell 2 is 1, not a column name"}},
    };
    for (const Case& c : cases)
    {
        server.Answer([&c](const httplib::Request&, httplib::Response& response)
                      { Reply(response, c.Status, c.Body); });
        // All cases share one environment, so the lines of the previous case must go before the
        // exact comparison below.
        environment.ClearLines();
        auto failures = std::make_shared<int>(0);
        environment.Run(DBModel::I().LoadMasterData("dev", [failures] { ++*failures; }), 300,
                        [failures] { return *failures > 0; });
        // A few more frames: a second call would come now.
        environment.RunUntil([] { return false; }, 3);
        EXPECT_EQ(*failures, 1) << c.Body;
        std::vector<std::string> expected;
        for (const std::string& line : c.Errors)
        {
            expected.push_back("<color=red>" + line + "</color>");
        }
        // The whole list is compared, so an additional line or a different order fails too.
        EXPECT_EQ(environment.Errors(), expected) << c.Body;
        EXPECT_FALSE(DBModel::I().IsCompleteLoadMasterData());
        // Since the model is shared by the cases, rows left by one answer would also show up in
        // the cases after it.
        EXPECT_TRUE(DBModel::I().Version.VersionInfo.Values().empty());
        EXPECT_TRUE(DBModel::I().Version.ReleasedMaster.Values().empty());
        EXPECT_EQ(SQLiteHelper::I().CountAllData("version_info"), 0);
        EXPECT_EQ(SQLiteHelper::I().CountAllData("released_master"), 0);
    }
}

TEST(MasterDownload, WithTheNetworkOffTheFirstStartFailsOnce)
{
    DataEnvironment environment;
    environment.Web().ForceReachable(false);
    int failures = 0;
    EXPECT_FALSE(environment.StartGame(&failures));
    EXPECT_EQ(failures, 1);
    // No HTTP status exists when the network is unreachable, so the line reports a network error
    // and not an HTTP error.
    EXPECT_EQ(environment.CountLines("通信エラー: isHttpError=False, isNetworkError=True"), 1);
    EXPECT_FALSE(DBModel::I().IsCompleteLoadMasterData());
}

TEST(MasterDownload, AStoppedDownloadCancelsItsRequest)
{
    // The server goes last, after the web layer has closed its kept-alive connections.
    MasterServer server;
    DataEnvironment environment;
    std::atomic<bool> release = false;
    server.Answer(
        [&release](const httplib::Request&, httplib::Response& response)
        {
            // Holds the request open until the test releases it. The 500 waits of 10 ms cap this
            // at about 5 seconds, so the server thread does not wait forever.
            for (int i = 0; i < 500 && !release; ++i)
            {
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
            Reply(response, 200, "late");
        });
    auto result = std::make_shared<std::optional<bool>>();
    auto failures = std::make_shared<int>(0);
    engine::RoutineHandle routine = engine::Routines::Start(
        environment.RoutineOwner(),
        Into(DBModel::I().Version.Download(server.Url() + "?sheet=version", [failures] { ++*failures; }), result));
    // The server records a query before it calls the handler, so a recorded query means the
    // request is in progress. Stopping earlier could miss the case under test.
    environment.RunUntil([&] { return !server.Queries().empty(); });
    EXPECT_EQ(environment.Web().Running(), 1u);
    engine::Routines::Stop(routine);
    // No frame runs between the stop and this check: stopping the routine has to drop the request
    // at once.
    EXPECT_EQ(environment.Web().Running(), 0u);
    release = true;
    // The handler can answer now; these frames give a late answer the chance to reach the stopped
    // routine.
    environment.RunUntil([] { return false; }, 5);
    // Still empty, so the wrapper was never resumed after its co_await. A stop is not a failure
    // either, and the callback stays silent.
    EXPECT_FALSE(result->has_value());
    EXPECT_EQ(*failures, 0);
}

TEST(MasterDownload, ARetryingGetTriesThreeTimesBackToBack)
{
    // The server goes last, after the web layer has closed its kept-alive connections.
    MasterServer server;
    DataEnvironment environment;
    // Both counters are atomic because the handler reads them on a server thread while the test
    // sets them on its own.
    std::atomic<int> calls = 0;
    std::atomic<int> failUntil = 100;
    // The counter goes up before the comparison: with failUntil 1, call 1 gets 503 and call 2 gets
    // 200. The body is the same either way.
    server.Answer([&](const httplib::Request&, httplib::Response& response)
                  { Reply(response, ++calls <= failUntil ? 503 : 200, "answer"); });
    struct Case
    {
        int FailedAttempts;
        int Calls;
        int RetryLines;
        bool Succeeds;
    };
    // With 100, all three attempts fail: three retry lines and one failure call. With 1, the
    // second attempt succeeds after a single retry line.
    for (const Case c : {Case{100, 3, 3, false}, Case{1, 2, 1, true}})
    {
        calls = 0;
        failUntil = c.FailedAttempts;
        environment.ClearLines();
        auto text = std::make_shared<std::string>();
        auto failures = std::make_shared<int>(0);
        data::api::BaseAPIClient client;
        ASSERT_TRUE(environment.Run(client.GetWithRetry(
            server.Url(), [text](const std::string& answer) { *text = answer; }, [failures] { ++*failures; })));
        EXPECT_EQ(calls, c.Calls);
        EXPECT_EQ(environment.CountLines("回目"), c.RetryLines);
        EXPECT_EQ(environment.CountLines("リトライ1回目"), 1);
        // The 503 answers carry "answer" too, so an empty text shows that their body never reached
        // the success callback.
        EXPECT_EQ(*text, c.Succeeds ? "answer" : "");
        EXPECT_EQ(*failures, c.Succeeds ? 0 : 1);
    }
}

namespace
{

// Writes a one-entry archive to disk with libzip and returns its bytes, the form in which the
// unzip function takes its input.
std::vector<uint8_t> Zip(const std::filesystem::path& folder, const std::string& entry, const std::string& text)
{
    const std::filesystem::path path = folder / "archive.zip";
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    // The last argument 0 leaves the buffer with the caller. libzip reads it only when the archive
    // is closed, so text has to live until then.
    zip_source_t* source = zip_source_buffer(archive, text.data(), text.size(), 0);
    zip_file_add(archive, entry.c_str(), source, ZIP_FL_ENC_UTF_8);
    // Closing is what writes the archive; the file must not be read before this.
    zip_close(archive);
    std::ifstream file(path, std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

} // namespace

TEST(MasterDownload, AZippedDocumentReadsAsTheTextOfItsFirstEntry)
{
    DataEnvironment environment;
    using data::api::MasterAPIClient;
    EXPECT_EQ(MasterAPIClient::GetUnzipData(Zip(environment.DataDir(), "master.json", "{\"gameMaster\":{}} ✓")),
              "{\"gameMaster\":{}} ✓");
    // The size is in bytes, not characters: 17 for the JSON, 1 for the space and 3 for the check
    // mark in UTF-8 make 21.
    EXPECT_EQ(environment.CountLines("Total bytes: 21"), 1);

    // An archive without entries is its end record alone.
    std::vector<uint8_t> empty = {'P', 'K', 5, 6};
    // The end record is 22 bytes long without a comment; the zeros after the signature declare no
    // entries.
    empty.resize(22, 0);
    environment.ClearLines();
    EXPECT_EQ(MasterAPIClient::GetUnzipData(empty), "");
    EXPECT_TRUE(environment.Errors().empty()) << environment.AllErrors();

    // Both inputs give an empty text, so only the logged error tells a broken archive from an
    // empty one.
    EXPECT_EQ(MasterAPIClient::GetUnzipData({'n', 'o', 't', ' ', 'z', 'i', 'p'}), "");
    EXPECT_EQ(environment.Errors().size(), 1u);
}

TEST(MasterDownload, TheLocalSourceReadsItsJsonAsset)
{
    DataEnvironment environment;
    engine::Resources::SetAssetRoot(environment.ShareDir() / "assets");
    const std::filesystem::path folder = environment.ShareDir() / "assets" / "BuildIn" / "Json" / "MasterData";
    std::filesystem::create_directories(folder);
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // it is read.
    std::ofstream(folder / "version.json") << Document(VersionDocument());

    int succeeded = 0;
    int failed = 0;
    // The counters are checked without running a frame, so the source has to call back before it
    // returns.
    data::api::MasterDataMockClient::Get(
        MasterType::Version,
        [&](const json& gameMaster)
        {
            ++succeeded;
            // The table is found at the top level, which shows that the callback gets the content
            // of "gameMaster" without the wrapper.
            EXPECT_TRUE(gameMaster.contains("version_info"));
        },
        [&] { ++failed; });
    // No game.json was written, so this call takes the failure path and logs the asset path it
    // looked for.
    data::api::MasterDataMockClient::Get(
        MasterType::Game, [&](const json&) { ++succeeded; }, [&] { ++failed; });
    EXPECT_EQ(succeeded, 1);
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(environment.CountLines("Json/MasterData/gameにJSONがありません"), 1);
}
