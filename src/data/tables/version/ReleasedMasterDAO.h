// The game-master version released for each app version, one row per app version.
#pragma once

#include <string>
#include <string_view>

#include "data/tables/BaseDTO.h"
#include "data/tables/MasterDAO.h"

namespace data::version
{

// Loads `released_master`, which pairs an app version with a game-master version for each
// platform. The platforms can differ: a row with 7 and 9 means master 7 on iOS and 9 on Android.
struct ReleasedMasterDTO : MasterVO
{
    int Id = 0;
    std::string AppVersion;
    int IosMasterVersion = 0;
    int AndroidMasterVersion = 0;
};

class ReleasedMasterDAO : public MasterDAO<ReleasedMasterDTO>
{
public:
    std::string_view TableName() const override { return "released_master"; }

protected:
    void SetAllColumn() override
    {
        // The quotes inside the string make the default an SQL text literal.
        SetColumn("app_version", &ReleasedMasterDTO::AppVersion, "'0.0.0'");
        SetColumn("ios_master_version", &ReleasedMasterDTO::IosMasterVersion);
        SetColumn("android_master_version", &ReleasedMasterDTO::AndroidMasterVersion);
    }
};

} // namespace data::version
