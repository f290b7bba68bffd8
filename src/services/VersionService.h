// The installed app version against the version master: whether the app must be updated from the store,
// whether the game master must be downloaded again, which game-master version belongs to this app version,
// and the bookkeeping of the app version seen last. Only the Android columns are read.
#pragma once

#include <string>

#include "data/tables/version/ReleasedMasterDAO.h"
#include "framework/Singleton.h"

namespace services
{

class VersionService : public framework::Singleton<VersionService>
{
public:
    // The store link of the forced update; "" without a version_info row.
    std::string ForceUpdateLink() const;
    // The app version is below the minimum. A minimum of "null", empty or not a version never forces; one
    // that cannot be parsed logs an error and forces nothing either.
    bool IsForceUpdateAppVersion() const;
    // The app version differs from the one recorded at the last master download (exact text).
    bool IsAppVersionUp() const;
    // Records the app version and re-arms the review prompt when it changed.
    void RefreshAppVersion();
    // The first released_master row of this app version, else the last row; null when the table is empty.
    const data::version::ReleasedMasterDTO* GetReleasedMasterEntity() const;
    // That row's game-master version; 0 without one.
    int GetGameMasterVersion() const;
    bool IsLocalGameMasterVersionOld() const;
    // Asked before RefreshAppVersion stores the new version; logs which rule answered.
    bool ShouldUpdateGameMaster() const;
};

} // namespace services
