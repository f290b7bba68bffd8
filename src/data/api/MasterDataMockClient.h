// A local source of master documents for tools: the JSON asset "Json/MasterData/<type>" of the built-in
// resources, read at once.
#pragma once

#include <functional>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "data/models/MasterType.h"

namespace data::api
{

class MasterDataMockClient
{
public:
    static constexpr std::string_view MOCK_JSON_PATH = "Json/MasterData";

    // The asset's "gameMaster" object to `onSuccess`; a missing or unreadable asset logs and calls `onFail`.
    static void Get(MasterType type, const std::function<void(const nlohmann::json&)>& onSuccess,
                    const std::function<void()>& onFail);
};

} // namespace data::api
