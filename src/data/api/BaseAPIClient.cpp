/*
 * Sends GET and POST requests as coroutines and reports each outcome through callbacks. Get and
 * Post pass the result of one Fetch to Settle, which runs the virtual hooks as well as the
 * callbacks. The retrying pair instead hands WithRetry a function that starts a new Fetch per try;
 * that path runs the callbacks but neither OnSuccess nor OnError. Both paths judge an answer by
 * ValidateResponse, so an override of it changes what counts as success for both.
 */
#include "data/api/BaseAPIClient.h"

#include <map>
#include <optional>

#include <fmt/format.h>

#include "framework/Global.h"
#include "framework/LKApplication.h"
#include "framework/LKDebug.h"
#include "framework/LKUtil.h"

namespace data::api
{
namespace
{

// Cancels the request when the routine's frame goes before the answer arrived.
struct PendingRequest
{
    platform::Web& Web;
    platform::WebRequestId Id{};
    // Stays false while the routine waits, so destroying the suspended frame cancels the request.
    bool Answered = false;

    ~PendingRequest()
    {
        if (!Answered)
        {
            Web.Cancel(Id);
        }
    }
};

std::string EncodedForm(const std::map<std::string, std::string>& form)
{
    std::string encoded;
    // The map iterates in key order: b=2 and a=1 encode as "a=1&b=2". An empty form yields empty
    // text, which Fetch still receives as a form.
    for (const auto& [field, value] : form)
    {
        if (!encoded.empty())
        {
            encoded += '&';
        }
        encoded += framework::LKUtil::GetUrlEncodedText(field) + "=" + framework::LKUtil::GetUrlEncodedText(value);
    }
    return encoded;
}

} // namespace

int BaseAPIClient::_timeout() const
{
    return framework::GlobalParameter::TimeOutSeconds;
}

// The parameters are taken by value so that they live in the coroutine's frame across the wait.
engine::Task<platform::WebResult> BaseAPIClient::Fetch(std::string url, std::optional<std::string> form)
{
    platform::Web& web = framework::LKApplication::Web();
    platform::WebRequest request;
    request.Url = std::move(url);
    request.TimeoutSeconds = _timeout();
    request.PostForm = std::move(form);
    PendingRequest pending{web, web.Get(request)};
    std::optional<platform::WebResult> result;
    co_await engine::WaitUntil(
        [&]
        {
            result = web.Take(pending.Id);
            return result.has_value();
        });
    // Must come before the return: the destructor runs on this path too and would otherwise cancel
    // a request whose answer was already taken.
    pending.Answered = true;
    co_return std::move(*result);
}

engine::Task<> BaseAPIClient::Get(std::string url, std::function<void(const std::string&)> onSuccess,
                                  std::function<void()> onFail)
{
    Settle(co_await Fetch(framework::LKUtil::GetTimeStampUrl(url)), onSuccess, onFail);
}

engine::Task<> BaseAPIClient::Post(std::string url, std::map<std::string, std::string> form,
                                   std::function<void(const std::string&)> onSuccess, std::function<void()> onFail)
{
    Settle(co_await Fetch(std::move(url), EncodedForm(form)), onSuccess, onFail);
}

// The hook runs before the callback. Either callback may be empty, and calling an empty
// std::function throws, hence the checks.
void BaseAPIClient::Settle(const platform::WebResult& result, const std::function<void(const std::string&)>& onSuccess,
                           const std::function<void()>& onFail)
{
    if (ValidateResponse(result))
    {
        OnSuccess(result.Body);
        if (onSuccess)
        {
            onSuccess(result.Body);
        }
    }
    else
    {
        OnError("");
        if (onFail)
        {
            onFail();
        }
    }
}

engine::Task<> BaseAPIClient::WithRetry(std::function<engine::Task<platform::WebResult>()> attempt,
                                        std::function<void(const std::string&)> onSuccess, std::function<void()> onFail)
{
    // With a limit of 3, three failures log tries 1, 2 and 3, then onFail runs once. A limit of 0
    // goes straight to onFail.
    for (int tried = 1; tried <= MAX_RETRY_COUNT(); ++tried)
    {
        const platform::WebResult result = co_await attempt();
        if (ValidateResponse(result))
        {
            if (onSuccess)
            {
                onSuccess(result.Body);
            }
            co_return;
        }
        framework::LKDebug::LogError(fmt::format("リトライ{0}回目", tried));
    }
    if (onFail)
    {
        onFail();
    }
}

// The lambda's reference to url stays valid because this frame is suspended until WithRetry ends.
// The stamp is made inside the lambda, so each try builds its own address.
engine::Task<> BaseAPIClient::GetWithRetry(std::string url, std::function<void(const std::string&)> onSuccess,
                                           std::function<void()> onFail)
{
    // A named local: the wait holds no lambda temporary.
    std::function<engine::Task<platform::WebResult>()> attempt = [this, &url]
    { return Fetch(framework::LKUtil::GetTimeStampUrl(url)); };
    co_await WithRetry(std::move(attempt), std::move(onSuccess), std::move(onFail));
}

engine::Task<> BaseAPIClient::PostWithRetry(std::string url, std::map<std::string, std::string> form,
                                            std::function<void(const std::string&)> onSuccess,
                                            std::function<void()> onFail)
{
    // Encoded once and kept in this frame; each try passes Fetch a copy of the same body.
    const std::string encoded = EncodedForm(form);
    std::function<engine::Task<platform::WebResult>()> attempt = [this, &url, &encoded] { return Fetch(url, encoded); };
    co_await WithRetry(std::move(attempt), std::move(onSuccess), std::move(onFail));
}

bool BaseAPIClient::ValidateResponse(const platform::WebResult& result)
{
    if (result.NetworkError)
    {
        framework::LKDebug::LogError(fmt::format("通信エラー: isHttpError={0}, isNetworkError={1}",
                                                 result.Status >= 400 ? "True" : "False", "True"));
        return false;
    }
    // Other 2xx codes fail as well: a 201 or 204 is rejected here.
    if (result.Status != 200)
    {
        framework::LKDebug::LogError(fmt::format("Response Code={0}", result.Status));
        return false;
    }
    if (result.Body.empty())
    {
        framework::LKDebug::LogError("handler.textがnullか空文字です");
        return false;
    }
    return true;
}

void BaseAPIClient::OnSuccess(const std::string&) {}

void BaseAPIClient::OnError(std::string_view message)
{
    framework::LKDebug::LogError(std::string("API通信エラー: ").append(message));
}

} // namespace data::api
