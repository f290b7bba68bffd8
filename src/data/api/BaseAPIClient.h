// An HTTP client for one download: a GET of the address with the game clock's time stamp appended, waited
// for frame by frame while the app polls the web layer, checked, and handed to the callbacks. One failed
// request is one failure; nothing retries by itself.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <map>
#include <optional>

#include "engine/async/Task.h"
#include "platform/Web.h"

namespace data::api
{

class BaseAPIClient
{
public:
    virtual ~BaseAPIClient() = default;

    // Seconds for the whole exchange.
    virtual int _timeout() const;
    // A routine: `onSuccess` gets the answer's text; `onFail` runs once when the answer is not a 200 with a
    // body. A request still running when the routine is stopped is cancelled.
    virtual engine::Task<> Get(std::string url, std::function<void(const std::string&)> onSuccess = {},
                               std::function<void()> onFail = {});
    // The same as a POST of `form` (each field and value percent-encoded), without the time stamp.
    virtual engine::Task<> Post(std::string url, std::map<std::string, std::string> form,
                                std::function<void(const std::string&)> onSuccess = {},
                                std::function<void()> onFail = {});
    // Logs why an answer is not usable.
    virtual bool ValidateResponse(const platform::WebResult& result);
    virtual void OnSuccess(const std::string& text);
    virtual void OnError(std::string_view message);
    virtual int MAX_RETRY_COUNT() const { return 3; }

    // Up to MAX_RETRY_COUNT attempts back to back, "リトライ{0}回目" after each failed one.
    engine::Task<> GetWithRetry(std::string url, std::function<void(const std::string&)> onSuccess = {},
                                std::function<void()> onFail = {});

    engine::Task<> PostWithRetry(std::string url, std::map<std::string, std::string> form,
                                 std::function<void(const std::string&)> onSuccess = {},
                                 std::function<void()> onFail = {});

protected:
    // The answer of one request to the hooks and the callbacks: OnSuccess and onSuccess, or OnError and onFail.
    void Settle(const platform::WebResult& result, const std::function<void(const std::string&)>& onSuccess,
                const std::function<void()>& onFail);
    // One GET of `url` as it is, or a POST of `form` when one is given.
    engine::Task<platform::WebResult> Fetch(std::string url, std::optional<std::string> form = std::nullopt);
    // Runs `attempt` up to MAX_RETRY_COUNT times, until an answer is usable.
    engine::Task<> WithRetry(std::function<engine::Task<platform::WebResult>()> attempt,
                             std::function<void(const std::string&)> onSuccess, std::function<void()> onFail);
};

} // namespace data::api
