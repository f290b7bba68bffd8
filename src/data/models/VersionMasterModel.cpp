/*
 * Caches a downloaded version master through the base class, then logs repeated app versions,
 * which do not make the result false.
 */
#include "data/models/VersionMasterModel.h"

#include <set>

#include <fmt/format.h>

#include "engine/Log.h"

namespace data
{

bool VersionMasterModel::CacheFromJson(const nlohmann::json& json, std::string& error)
{
    // Runs first, because the loop below reads the rows that this call has just cached.
    if (!MasterModel::CacheFromJson(json, error))
    {
        return false;
    }
    std::set<std::string_view> versions;
    for (const version::ReleasedMasterDTO& row : ReleasedMaster.Values())
    {
        if (!versions.insert(row.AppVersion).second)
        {
            engine::Log::Error(
                fmt::format("released_master: app version {} repeats in the row with id {}; the first row is used",
                            row.AppVersion, row.Id));
        }
    }
    return true;
}

} // namespace data
