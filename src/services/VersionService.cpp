/*
 * Compares the installed app version with the cached version tables and the player's row to decide
 * on a forced store update and on a new game master download. ShouldUpdateGameMaster combines the
 * checks, and GetGameMasterVersion gets its number through GetReleasedMasterEntity.
 * RefreshAppVersion is the one method that writes: it changes the player row in place and saves
 * it. A missing row has a defined answer in each check: no version row forces nothing, no player
 * row asks for a download.
 */
#include "services/VersionService.h"

#include <exception>

#include <fmt/format.h>

#include "data/models/DBModel.h"
#include "engine/Log.h"
#include "framework/LKApplication.h"
#include "framework/LKDebug.h"
#include "framework/LKUtil.h"
#include "services/PlayerService.h"

namespace services
{
namespace
{

const data::version::VersionInfoDTO* Info()
{
    return data::DBModel::I().Version.VersionInfo.Value();
}

data::player::PlayerInfoDTO* Player()
{
    return data::DBModel::I().Player.PlayerInfo.Value();
}

} // namespace

std::string VersionService::ForceUpdateLink() const
{
    const data::version::VersionInfoDTO* info = Info();
    return info ? info->ForceUpdateLinkAndroid : std::string();
}

bool VersionService::IsForceUpdateAppVersion() const
{
    const data::version::VersionInfoDTO* info = Info();
    if (!info)
    {
        return false;
    }
    const std::string appVersion = framework::LKAppVersion::GetAppVersion();
    try
    {
        // The helper tells whether the app version reaches the minimum, hence the negation. With a
        // minimum of 1.5.0, app 1.4.2 is forced to update and 1.5.0 is not.
        return !framework::LKUtil::IsUnlockTargetAppVer(info->MinVersionAndroid, appVersion);
    }
    catch (const std::exception& error)
    {
        // A typo in the master must not lock every player out.
        engine::Log::Error(fmt::format("version_info: min_version_android \"{}\" or app version \"{}\" is "
                                       "not a version ({}); no update is forced",
                                       info->MinVersionAndroid, appVersion, error.what()));
        return false;
    }
}

// Any difference counts, so going back to an older app version also answers true. Without a player
// row no version was ever recorded, which counts as a change too.
bool VersionService::IsAppVersionUp() const
{
    const data::player::PlayerInfoDTO* player = Player();
    return !player || framework::LKAppVersion::GetAppVersion() != player->OldAppVersion;
}

void VersionService::RefreshAppVersion()
{
    data::player::PlayerInfoDTO* player = Player();
    // An unchanged version returns early, so EnableReview is not switched on again at each call
    // and nothing is saved needlessly.
    if (!player || !IsAppVersionUp())
    {
        return;
    }
    // From here on IsAppVersionUp answers false, so ShouldUpdateGameMaster no longer sees the
    // version change.
    player->OldAppVersion = framework::LKAppVersion::GetAppVersion();
    player->EnableReview = true;
    data::DBModel::I().Player.PlayerInfo.SaveAll();
}

// The result points at a row inside the cached table, not at a copy, so use it before the version
// master is loaded again.
const data::version::ReleasedMasterDTO* VersionService::GetReleasedMasterEntity() const
{
    const std::vector<data::version::ReleasedMasterDTO>& rows = data::DBModel::I().Version.ReleasedMaster.Values();
    if (rows.empty())
    {
        return nullptr;
    }
    const std::string appVersion = framework::LKAppVersion::GetAppVersion();
    for (const data::version::ReleasedMasterDTO& row : rows)
    {
        if (row.AppVersion == appVersion)
        {
            return &row;
        }
    }
    // An app version the table does not list gets the last row in table order, which need not be
    // the highest version.
    return &rows.back();
}

int VersionService::GetGameMasterVersion() const
{
    const data::version::ReleasedMasterDTO* released = GetReleasedMasterEntity();
    return released ? released->AndroidMasterVersion : 0;
}

bool VersionService::IsLocalGameMasterVersionOld() const
{
    const data::player::PlayerInfoDTO* player = Player();
    // Only a lower local number is old: 12 against a released 15 asks for a download, while 15 or
    // 16 does not. With an empty released_master table the released number is 0, so a local
    // version of 0 or more is current.
    return !player || player->GameVersion < GetGameMasterVersion();
}

bool VersionService::ShouldUpdateGameMaster() const
{
    using Color = framework::LKDebug::LogColor;
    // Any one rule is enough, so the order decides only which reason is logged when several apply.
    if (IsAppVersionUp())
    {
        framework::LKDebug::Log("アプリのバージョンが上がっているため、Gameマスタをアップデートする必要があります",
                                Color::Red);
        return true;
    }
    const data::version::VersionInfoDTO* info = Info();
    if (info && info->EveryTimeUpdate == 1)
    {
        framework::LKDebug::Log("Vesionマスタの強制アプデフラグがONため、Gameマスタをアップデートする必要があります",
                                Color::Orange);
        return true;
    }
    if (IsLocalGameMasterVersionOld())
    {
        framework::LKDebug::Log("DL済みのGameマスタのバージョンが古いため、Gameマスタをアップデートする必要があります",
                                Color::Yellow);
        return true;
    }
    framework::LKDebug::Log("Gameマスタをアップデートする必要はありません", Color::Blue);
    return false;
}

} // namespace services
