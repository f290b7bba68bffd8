/*
 * These tests set the version tables and the app version by hand, then check what VersionService
 * concludes from them. Most put rows straight into the shared DBModel caches and read the answer
 * back from the service singleton. Others go through the JSON parser, the player table or a full
 * master load with a changed web answer. Where the result alone can't tell two causes apart, the
 * logged lines are counted, so the log is cleared just before the call under test.
 */
#include "services/VersionService.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "data/DataFixtures.h"
#include "data/api/BundledMaster.h"
#include "framework/Global.h"
#include "services/PlayerService.h"

using data::DBModel;
using data::version::ReleasedMasterDTO;
using data::version::VersionInfoDTO;
using data_tests::DataEnvironment;
using services::VersionService;

namespace
{

// Swaps in whole new tables, with info as the single version row, so nothing from an earlier case
// is left behind. An empty released list gives a loaded table without rows, not a missing one.
void Versions(const VersionInfoDTO& info, std::vector<ReleasedMasterDTO> released)
{
    DBModel::I().Version.VersionInfo.Cache = std::make_shared<std::vector<VersionInfoDTO>>(1, info);
    DBModel::I().Version.ReleasedMaster.Cache = std::make_shared<std::vector<ReleasedMasterDTO>>(std::move(released));
}

} // namespace

// Versions compare number by number, not as text: 1.10.0 is above 1.2.0 because 10 is greater than
// 2, though a text comparison would put it below. An equal version isn't forced. A minimum of
// "null" or an empty one means no minimum and logs nothing, while an unreadable part on either
// side logs one error and forces nothing.
TEST(VersionService, OnlyAnAppBelowTheMinimumMustUpdate)
{
    DataEnvironment environment;
    struct Case
    {
        std::string Minimum;
        std::string App;
        bool Forced;
        int Errors;
    };
    const Case cases[] = {
        {"1.2.0", "1.10.0", false, 0},
        {"1.2.1", "1.2.0", true, 0},
        {"1.2.0", "1.2.0", false, 0},
        {"2.0.0", "1.9.9", true, 0},
        {"null", "0.0.1", false, 0},
        {"", "0.0.1", false, 0},
        // A typo in the master forces nothing, and says so.
        {"1.x.0", "1.0.0", false, 1},
        {"1.0.0", "dev", false, 1},
        {"1.2.0", "1.q.0", false, 1},
    };
    for (const Case& c : cases)
    {
        environment.SetAppVersion(c.App);
        Versions({.Id = 1, .MinVersionAndroid = c.Minimum, .ForceUpdateLinkAndroid = "market://details?id=x"}, {});
        // Dropped for each case, so the error count below belongs to this case alone.
        environment.ClearLines();
        EXPECT_EQ(VersionService::I().IsForceUpdateAppVersion(), c.Forced) << c.Minimum << " / " << c.App;
        EXPECT_EQ(environment.Errors().size(), static_cast<size_t>(c.Errors)) << environment.AllErrors();
    }
    // The row from the last case is still in the cache and supplies this link.
    EXPECT_EQ(VersionService::I().ForceUpdateLink(), "market://details?id=x");
}

TEST(VersionService, TheReleasedRowIsThisAppsOrElseTheLast)
{
    DataEnvironment environment;
    Versions({.Id = 1}, {{.Id = 1, .AppVersion = "1.0.0", .AndroidMasterVersion = 3},
                         {.Id = 2, .AppVersion = "1.1.0", .AndroidMasterVersion = 4}});
    // 1.0.0 and 1.1.0 each have their own row, while 1.2.0 matches none and takes the version of
    // the last row, 4.
    for (const auto& [app, version] : {std::pair{"1.0.0", 3}, {"1.1.0", 4}, {"1.2.0", 4}})
    {
        environment.SetAppVersion(app);
        EXPECT_EQ(VersionService::I().GetGameMasterVersion(), version) << app;
    }
    // With no rows there is no last one to fall back on: the entity is null and the version reads
    // as 0.
    Versions({.Id = 1}, {});
    EXPECT_EQ(VersionService::I().GetReleasedMasterEntity(), nullptr);
    EXPECT_EQ(VersionService::I().GetGameMasterVersion(), 0);
}

TEST(VersionService, AnAppVersionReleasedTwiceReadsItsFirstRow)
{
    DataEnvironment environment("1.1.0");
    // A sheet has its column names in the first row and notes in the second, so data starts at the
    // third. Both data rows carry the same app version, with master versions 5 and 6 to tell which
    // one was read.
    const nlohmann::json sheet = {
        {"id", "app_version", "android_master_version"}, {"notes"}, {1, "1.1.0", 5}, {2, "1.1.0", 6}};
    std::string error;
    ASSERT_TRUE(DBModel::I().Version.CacheFromJson(
        {{"version_info", {{"id"}, {"notes"}, {1}}}, {"released_master", sheet}}, error))
        << error;
    // The repeat is reported once, naming the later row, and the earlier row keeps its place: the
    // answer is 5, not 6.
    EXPECT_EQ(environment.CountLines("app version 1.1.0 repeats in the row with id 2"), 1);
    EXPECT_EQ(VersionService::I().GetGameMasterVersion(), 5);
}

// Each of the first three cases triggers one reason only: an older recorded app version, the flag
// in the version row, or a downloaded master 3 behind a released 4. The last triggers none. As the
// first three return the same true, the logged line is what shows which reason was taken.
TEST(VersionService, SaysWhyTheGameMasterIsDownloadedAgain)
{
    DataEnvironment environment;
    environment.OpenDatabase();
    struct Case
    {
        std::string OldAppVersion;
        int EveryTimeUpdate;
        int GameVersion;
        int Released;
        bool Update;
        std::string Line;
    };
    const Case cases[] = {
        {"0.9.0", 0, 3, 3, true, "<color=red>アプリのバージョンが上がっているため"},
        {"1.0.0", 1, 3, 3, true, "<color=orange>Vesionマスタの強制アプデフラグがONため"},
        {"1.0.0", 0, 3, 4, true, "<color=yellow>DL済みのGameマスタのバージョンが古いため"},
        {"1.0.0", 0, 3, 3, false, "<color=blue>Gameマスタをアップデートする必要はありません"},
    };
    for (const Case& c : cases)
    {
        // A reference into the cached player row, so the edits below are seen by the service
        // without being saved.
        data::player::PlayerInfoDTO& player = *DBModel::I().Player.PlayerInfo.Value();
        player.OldAppVersion = c.OldAppVersion;
        player.GameVersion = c.GameVersion;
        Versions({.Id = 1, .EveryTimeUpdate = c.EveryTimeUpdate},
                 {{.Id = 1, .AppVersion = "1.0.0", .AndroidMasterVersion = c.Released}});
        environment.ClearLines();
        EXPECT_EQ(VersionService::I().ShouldUpdateGameMaster(), c.Update) << c.Line;
        EXPECT_EQ(environment.CountLines(c.Line), 1) << c.Line;
    }
}

TEST(VersionService, RecordsANewAppVersionAndRearmsTheReview)
{
    DataEnvironment environment("1.3.0");
    environment.OpenDatabase();
    VersionService::I().RefreshAppVersion();
    // A separate DAO that reads the stored record again, so these checks see what was written to
    // the database and not the shared cache.
    data::player::PlayerInfoDAO stored;
    stored.Record2Cache();
    EXPECT_EQ(stored.Value()->OldAppVersion, "1.3.0");
    EXPECT_TRUE(stored.Value()->EnableReview);

    services::PlayerService::I().Init();
    // Turned off and saved, so that a second refresh with an unchanged app version can be seen to
    // leave it off. Only a version change turns it on again.
    DBModel::I().Player.PlayerInfo.Value()->EnableReview = false;
    DBModel::I().Player.PlayerInfo.SaveAll();
    VersionService::I().RefreshAppVersion();
    stored.Record2Cache();
    EXPECT_FALSE(stored.Value()->EnableReview);
    EXPECT_FALSE(VersionService::I().IsAppVersionUp());
}

TEST(VersionService, AVersionMasterThatAsksForItDownloadsTheGameMasterEveryTime)
{
    DataEnvironment environment;
    ASSERT_TRUE(environment.StartGame());
    // The debug page switches the environment: the version tables go, and the game reboots.
    data::SQLiteHelper::I().DropTable("version_info");
    data::SQLiteHelper::I().DropTable("released_master");
    ASSERT_TRUE(environment.Run(DBModel::I().Reset({})));
    framework::LKApplication::Web().SetResponder(std::string(framework::URL::BundledMasterUrl),
                                                 [](const std::string& url)
                                                 {
                                                     // The bundled answer is passed on as it is except
                                                     // for the version sheet. There, index 2 is the first
                                                     // data row, after names and notes, and cell 5 is the
                                                     // one read as EveryTimeUpdate, which the last check
                                                     // confirms.
                                                     platform::WebResult answer = data::api::BundledMaster::Answer(url);
                                                     if (url.find("sheet=version") != std::string::npos)
                                                     {
                                                         nlohmann::json document = nlohmann::json::parse(answer.Body);
                                                         document["gameMaster"]["version_info"][2][5] = 1;
                                                         answer.Body = document.dump();
                                                     }
                                                     return answer;
                                                 });
    // The start above has already loaded masters, so its lines are dropped and the counts cover
    // this load only.
    environment.ClearLines();
    ASSERT_TRUE(environment.Run(DBModel::I().LoadMasterData("dev", {})));
    EXPECT_EQ(environment.CountLines("<color=orange>"), 1);
    EXPECT_EQ(environment.CountLines("GameマスタをDL"), 1);
    EXPECT_EQ(DBModel::I().Version.VersionInfo.Value()->EveryTimeUpdate, 1);
}
