/*
 * Finds a JSON file for the master type, reads and parses it, and calls one of the two callbacks
 * before returning. No request or database is involved, and nothing is kept between calls.
 */
#include "data/api/MasterDataMockClient.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/scene/Resources.h"
#include "framework/LKDebug.h"
#include "framework/LKResource.h"
#include "platform/AtomicFile.h"

namespace data::api
{

void MasterDataMockClient::Get(MasterType type, const std::function<void(const nlohmann::json&)>& onSuccess,
                               const std::function<void()>& onFail)
{
    const std::string path = std::string(MOCK_JSON_PATH) + "/" + std::string(MasterTypeName(type));
    const std::filesystem::path file = engine::Resources::FindFile(framework::LKResource::FullPath(path), {".json"});
    std::string text;
    std::string error;
    // An unresolved file name is tested first, so the read is tried only for a file that was
    // found.
    if (file.empty() || platform::ReadWholeFile(file, text, error) != platform::ReadStatus::Read)
    {
        framework::LKDebug::LogError(path + "にJSONがありません");
        if (onFail)
        {
            onFail();
        }
        return;
    }
    const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    // Malformed JSON parses to a discarded value, which is not an object, so this test covers it
    // too.
    if (!document.is_object() || !document.contains("gameMaster") || !document["gameMaster"].is_object())
    {
        framework::LKDebug::LogError(path + ": the asset has no \"gameMaster\" object");
        if (onFail)
        {
            onFail();
        }
        return;
    }
    if (onSuccess)
    {
        // The object lives only during the callback; copy it to keep it.
        onSuccess(document["gameMaster"]);
    }
}

} // namespace data::api
