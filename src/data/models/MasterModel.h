// A master document's group of tables: loaded from the database, or downloaded, checked whole and cached.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "data/models/BaseModel.h"
#include "data/models/MasterType.h"
#include "data/tables/MasterDAO.h"
#include "engine/async/Task.h"

namespace data
{

class MasterModel : public BaseModel
{
public:
    virtual MasterType _masterType() const { return MasterType::None; }

    bool CacheFromDB() override;
    // Every table from the "gameMaster" object, all or nothing: when a table is malformed, or the group's
    // own check fails, no cache changes and `error` names the table, row and column.
    virtual bool CacheFromJson(const nlohmann::json& json, std::string& error);
    // Replaces every table in the database by its cache, in order; false at the first table not written.
    virtual bool SaveAllCache();

    // Downloads the document at `url` and caches it; the caller stores it. On a failed download the client
    // or this has written one error line and called `onFailed` once, nothing is cached, and the result is
    // false.
    engine::Task<bool> Download(std::string url, std::function<void()> onFailed);

    // The group's tables in their load, fill and save order.
    virtual std::vector<MasterTable*> Tables() = 0;

protected:
    // A check of the staged rows as a whole; empty when they may become the caches.
    virtual std::string CheckStaged() { return {}; }
};

} // namespace data
