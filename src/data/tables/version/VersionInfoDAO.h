// The version policy: the lowest app version allowed to run and where the forced update leads. One row; only the
// Android columns are read.
#pragma once

#include <string>
#include <string_view>

#include "data/tables/BaseDTO.h"
#include "data/tables/MasterDAO.h"

namespace data::version
{

struct VersionInfoDTO : MasterVO
{
    int Id = 0;
    std::string MinVersionIos;
    std::string MinVersionAndroid;
    std::string ForceUpdateLinkIos;
    std::string ForceUpdateLinkAndroid;
    // 1: download the game master whenever the version master is downloaded.
    int EveryTimeUpdate = 0;
};

class VersionInfoDAO : public MasterDAO<VersionInfoDTO>
{
public:
    std::string_view TableName() const override { return "version_info"; }

protected:
    void SetAllColumn() override
    {
        SetColumn("min_version_ios", &VersionInfoDTO::MinVersionIos);
        SetColumn("min_version_android", &VersionInfoDTO::MinVersionAndroid);
        SetColumn("force_update_link_ios", &VersionInfoDTO::ForceUpdateLinkIos);
        SetColumn("force_update_link_android", &VersionInfoDTO::ForceUpdateLinkAndroid);
        SetColumn("every_time_update", &VersionInfoDTO::EveryTimeUpdate);
    }
};

} // namespace data::version
