/*
 * Runs load, staging and save steps over the tables that a derived model lists. Download keeps the
 * received document and gives it to CacheFromJson, which stages all tables before committing one,
 * so a refused document leaves no half-replaced set. Saving is a separate call, made by the owner.
 */
#include "data/models/MasterModel.h"

#include <optional>

#include <nlohmann/json.hpp>

#include "data/api/MasterAPIClient.h"
#include "framework/LKDebug.h"

namespace data
{

bool MasterModel::CacheFromDB()
{
    bool whole = true;
    for (MasterTable* table : Tables())
    {
        // The call stands left of &&, so the remaining tables are still read after one fails.
        whole = table->Record2Cache() && whole;
    }
    return whole;
}

bool MasterModel::CacheFromJson(const nlohmann::json& json, std::string& error)
{
    const std::vector<MasterTable*> tables = Tables();
    auto discardAll = [&]
    {
        for (MasterTable* table : tables)
        {
            table->Discard();
        }
    };
    for (MasterTable* table : tables)
    {
        std::string what;
        if (!table->Stage(json, what))
        {
            error = std::string(table->TableName()) + ": " + what;
            discardAll();
            return false;
        }
    }
    // Runs once all tables are staged, so it can check them together.
    if (std::string problem = CheckStaged(); !problem.empty())
    {
        error = std::move(problem);
        discardAll();
        return false;
    }
    for (MasterTable* table : tables)
    {
        table->Commit();
    }
    return true;
}

bool MasterModel::SaveAllCache()
{
    for (MasterTable* table : Tables())
    {
        // Stops at the first failure; tables saved before it are not rolled back here.
        if (!table->SaveAll())
        {
            return false;
        }
    }
    return true;
}

engine::Task<bool> MasterModel::Download(std::string url, std::function<void()> onFailed)
{
    std::optional<nlohmann::json> received;
    api::MasterAPIClient client;
    // The document is copied because the client's reference ends with the callback. Capturing
    // `received` by reference works because this routine waits for Get.
    co_await client.Get(
        url, [&received](const nlohmann::json& gameMaster) { received = gameMaster; }, onFailed);
    if (!received)
    {
        // The client has already run `onFailed` for this case.
        co_return false;
    }
    std::string error;
    if (!CacheFromJson(*received, error))
    {
        // A document the tables refuse fails the download as the master client's own failures do.
        framework::LKDebug::LogError("マスタDL失敗: " + error);
        if (onFailed)
        {
            onFailed();
        }
        co_return false;
    }
    co_return true;
}

} // namespace data
