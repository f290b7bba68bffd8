// The version master: the version policy and the game-master version of each released app version.
#pragma once

#include "data/models/MasterModel.h"
#include "data/tables/version/ReleasedMasterDAO.h"
#include "data/tables/version/VersionInfoDAO.h"

namespace data
{

class VersionMasterModel : public MasterModel
{
public:
    version::VersionInfoDAO VersionInfo;
    version::ReleasedMasterDAO ReleasedMaster;

    MasterType _masterType() const override { return MasterType::Version; }
    std::vector<MasterTable*> Tables() override { return {&VersionInfo, &ReleasedMaster}; }

    // An app version listed twice logs an error; its first row is the one read.
    bool CacheFromJson(const nlohmann::json& json, std::string& error) override;

protected:
    // The version rules need a policy row and a released version.
    std::string CheckStaged() override
    {
        for (MasterTable* table : Tables())
        {
            if (table->StagedCount() == 0)
            {
                return std::string(table->TableName()) + ": no rows";
            }
        }
        return {};
    }
};

} // namespace data
