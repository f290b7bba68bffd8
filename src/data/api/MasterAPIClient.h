// The client of a master download: the answer must be a JSON object with a "gameMaster" object, which goes
// to the success callback; anything else is one error line and one call of the failure callback.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "data/api/BaseAPIClient.h"

namespace data::api
{

class MasterAPIClient : public BaseAPIClient
{
public:
    // A routine; the results arrive through OnSuccess and OnError.
    engine::Task<> Get(std::string url, std::function<void(const nlohmann::json&)> onSuccess,
                       std::function<void()> onFail);

    void OnSuccess(const std::string& text) override;
    void OnError(std::string_view message) override;

    // The text of the first entry of a zip archive; "" for an archive without entries, or one that cannot
    // be read (with an error line). Entries past 32 MiB are refused.
    static std::string GetUnzipData(const std::vector<uint8_t>& bytes);

private:
    std::function<void(const nlohmann::json&)> _onSuccess;
    std::function<void()> _onFail;
};

} // namespace data::api
