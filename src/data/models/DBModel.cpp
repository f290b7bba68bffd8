/*
 * Brings the database up and fills the master caches, as routines that wait between steps. Init
 * prepares the key file, checks the database and loads the player tables; LoadMasterData needs
 * that done and then takes the masters from the database or downloads them. The two flags and the
 * status record how far this got, and Reset clears the flags to run Init again. Version data comes
 * before game data, because it decides whether the game master is fetched and under which app
 * version.
 */
#include "data/models/DBModel.h"

#include <filesystem>

#include <fmt/format.h>

#include "data/api/BundledMaster.h"
#include "engine/Log.h"
#include "framework/Deployment.h"
#include "framework/Global.h"
#include "framework/LKApplication.h"
#include "framework/LKUtil.h"
#include "framework/SaveDataUtility.h"
#include "platform/KeyFile.h"
// The master loader asks the version and player services (an upward call of the data layer).
#include "services/PlayerService.h"
#include "services/VersionService.h"

namespace data
{
namespace
{

// Fills "{0}", "{1}", … of `pattern` from `from` on, so that the endpoint address in front, which is a
// deployment setting, is never read as a format.
std::string FillIn(const std::string& pattern, size_t from, std::initializer_list<std::string_view> values)
{
    std::string filled = pattern.substr(0, from);
    for (size_t i = from; i < pattern.size(); ++i)
    {
        // Only single-digit places with a matching value are replaced; the rest is copied as it
        // stands. With pattern "ab{0}?s={1}", from 2 and values "x" and "y", the result is
        // "abx?s=y". Inserted values are not scanned again, so braces inside them stay.
        if (pattern[i] == '{' && i + 2 < pattern.size() && pattern[i + 2] == '}' && pattern[i + 1] >= '0' &&
            static_cast<size_t>(pattern[i + 1] - '0') < values.size())
        {
            filled += *(values.begin() + (pattern[i + 1] - '0'));
            i += 2;
            continue;
        }
        filled += pattern[i];
    }
    return filled;
}

// A failed load ends here: the caller's failure handler stops the routine.
engine::Task<> Never()
{
    co_await engine::WaitUntil([] { return false; });
}

} // namespace

engine::Task<> DBModel::Init()
{
    if (_isInitialize)
    {
        co_return;
    }
    api::BundledMaster::Register();
    // The key file must be in place and reloaded before CheckDatabase tries to open anything with
    // it.
    co_await CopyDataFile();
    switch (SQLiteHelper::I().CheckDatabase())
    {
    case SQLiteHelper::DatabaseCheck::NoKey:
        _status = DatabaseStatus::NoKey;
        engine::Log::Error("[DB] there is no database key; the database stays closed");
        co_return;
    case SQLiteHelper::DatabaseCheck::Unreadable:
        _status = DatabaseStatus::Unreadable;
        engine::Log::Error(
            "[DB] the database does not open with this installation's key, or it is damaged; it is left as it is");
        co_return;
    case SQLiteHelper::DatabaseCheck::Usable:
        break;
    }
    Player.Init();
    if (!Player.CacheFromDB())
    {
        // _isInitialize stays false on each failure path, so a later Init runs all the steps
        // again.
        _status = DatabaseStatus::Unreadable;
        co_return;
    }
    _status = DatabaseStatus::Ready;
    _isInitialize = true;
}

engine::Task<> DBModel::Reset(std::function<void()> callback)
{
    // Without this Init would return at once. The callback below runs even when Init fails, so it
    // has to look at Status or IsInitialize.
    _isInitialize = false;
    _isCompleteLoadMasterData = false;
    co_await Init();
    if (callback)
    {
        callback();
    }
}

engine::Task<> DBModel::CopyDataFile()
{
    const std::filesystem::path& share = framework::Deployment::I().ShareDir;
    const std::filesystem::path packaged = share / "Data" / "Data.bytes";
    const std::filesystem::path copy = framework::SaveDataUtility::DataPath();
    std::error_code ignored;
    std::string error;
    // symlink_status does not follow links, and other errors do not count as not_found. A dangling
    // link or an unreadable entry therefore goes to Copy, which can report it, instead of causing
    // a new key to be made.
    if (!share.empty() &&
        std::filesystem::symlink_status(packaged, ignored).type() != std::filesystem::file_type::not_found)
    {
        // A release's key: the copy is replaced only by a whole key file, never by a failed read.
        if (!platform::KeyFile::Copy(packaged, copy, error))
        {
            engine::Log::Error(error);
        }
    }
    else if (!platform::KeyFile::EnsureDatabaseKey(copy, error))
    {
        engine::Log::Error(error);
    }
    framework::SaveDataUtility::ReloadKeyFile();
    co_return;
}

bool DBModel::LoadFromDBIfPossible()
{
    // Both reads are done before the results are combined; a direct && would leave the game caches
    // unfilled when the version read fails.
    const bool versionRead = Version.CacheFromDB();
    const bool gameRead = Game.CacheFromDB();
    return versionRead && gameRead && Version.VersionInfo.Value() && Version.ReleasedMaster.Value();
}

engine::Task<> DBModel::LoadMasterData(std::string env, std::function<void()> onFailed)
{
    // For failures found in this routine. Download runs `onFailed` itself, so the branches after
    // it only wait; calling this there would run the handler twice.
    auto fail = [&onFailed](std::string_view line)
    {
        engine::Log::Error(line);
        if (onFailed)
        {
            onFailed();
        }
    };
    if (!_isInitialize)
    {
        fail("[DB] the master data cannot be loaded: the database is not open");
        co_await Never();
    }
    if (LoadFromDBIfPossible())
    {
        _isCompleteLoadMasterData = true;
        co_return;
    }
    engine::Log::Info("VersionマスタをDL");
    if (!co_await Version.Download(GetMasterDownloadUrl(env, MasterType::Version), onFailed))
    {
        co_await Never();
    }
    services::VersionService& versions = services::VersionService::I();
    // Asked only now because Download has just put the new version tables into the cache.
    if (versions.ShouldUpdateGameMaster())
    {
        engine::Log::Info("GameマスタをDL");
        if (!co_await Game.Download(GetMasterDownloadUrl(env, MasterType::Game), onFailed))
        {
            co_await Never();
        }
        if (!Game.SaveAllCache())
        {
            fail("[DB] the game master could not be stored; it is downloaded again at the next start");
            co_await Never();
        }
        // Recorded after all game tables are stored, so a failed save does not leave the new
        // version number beside old tables.
        services::PlayerService::I().SetGameVersion(versions.GetGameMasterVersion());
    }
    else
    {
        engine::Log::Info("GameマスタをDBからキャッシュ");
        // The result of the earlier read was folded into one flag with the version tables, so the
        // game tables are read again to learn whether they are whole.
        if (!Game.CacheFromDB())
        {
            fail("[DB] the stored game master could not be read");
            co_await Never();
        }
    }
    // Last, so that version tables with rows always mean a whole game master beside them.
    if (!Version.SaveAllCache())
    {
        fail("[DB] the version master could not be stored; it is downloaded again at the next start");
        co_await Never();
    }
    versions.RefreshAppVersion();
    _isCompleteLoadMasterData = true;
}

std::string DBModel::GetMasterDownloadUrl(std::string_view env, MasterType type)
{
    using framework::URL;
    // The patterns are expected to begin with the endpoint address; its length tells FillIn where
    // the places may start.
    const size_t endpoint = URL::GAS_URL().size();
    const std::string sheet(MasterTypeName(type));
    const std::string encodedEnv = framework::LKUtil::GetUrlEncodedText(env);
    if (type == MasterType::Version)
    {
        return FillIn(URL::VERSION_MASTER_URL(), endpoint, {encodedEnv, sheet});
    }
    // The comparison uses the plain `env`, the address the encoded one. Other environments use a
    // pattern that gets no app version.
    if (env != framework::GlobalMasterEnv::Stg && env != framework::GlobalMasterEnv::Prd)
    {
        return FillIn(URL::AB_TEST_URL(), endpoint, {encodedEnv, sheet});
    }
    // Comes from the version master, so that must be cached before a game address is built.
    // Without a released entry the running app's own version is used.
    const version::ReleasedMasterDTO* released = services::VersionService::I().GetReleasedMasterEntity();
    const std::string appVersion = released ? released->AppVersion : framework::LKAppVersion::GetAppVersion();
    // {0} is the environment, {1} the app version and {2} the sheet; in the other two patterns the
    // sheet is {1}.
    return FillIn(URL::GAME_MASTER_URL(), endpoint,
                  {encodedEnv, framework::LKUtil::GetUrlEncodedText(appVersion), sheet});
}

} // namespace data
