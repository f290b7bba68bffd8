/*
 * Runs HTTP transfers on a curl multi handle and answers some URLs from local callbacks, all
 * through one id-based cycle. Get hands out an id and files the request in _running (curl) or
 * _local (callbacks and refusals); Poll moves requests from both into _finished, and Take hands
 * each result out once. No locks guard these containers, so calls on one object must not overlap
 * between threads.
 */
#include "platform/Web.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <mutex>

#include <curl/curl.h>
#include <fmt/format.h>

namespace platform
{

// State of one curl transfer. curl holds raw pointers to this object and to its ErrorText, so it
// must stay at one address until the easy handle is cleaned up; that is why _running keeps it
// behind a unique_ptr.
struct Web::Transfer
{
    WebRequestId Id = 0;
    CURL* Easy = nullptr;
    std::string Body;
    std::size_t MaxBytes = 0;
    bool TooLarge = false;
    char ErrorText[CURL_ERROR_SIZE] = {};

    ~Transfer()
    {
        if (Easy)
        {
            curl_easy_cleanup(Easy);
        }
    }
};

// curl's write callback, called from curl_multi_perform with each piece of the body. With MaxBytes
// 10 and 8 bytes held, a piece of 4 would make 12, so nothing is appended and TooLarge tells
// Finish why the transfer broke off.
std::size_t Web::Receive(char* data, std::size_t size, std::size_t count, void* user)
{
    auto& transfer = *static_cast<Transfer*>(user);
    const std::size_t bytes = size * count;
    if (transfer.Body.size() + bytes > transfer.MaxBytes)
    {
        // Returning less than was handed over makes curl abort the transfer.
        transfer.TooLarge = true;
        return 0;
    }
    transfer.Body.append(data, bytes);
    return bytes;
}

namespace
{

bool IsWebScheme(const std::string& url)
{
    const auto colon = url.find(':');
    if (colon == std::string::npos)
    {
        return false;
    }
    std::string scheme = url.substr(0, colon);
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return scheme == "http" || scheme == "https";
}

// Status stays 0, which marks that no HTTP answer arrived.
WebResult Failure(std::string error)
{
    WebResult result;
    result.Error = std::move(error);
    result.NetworkError = true;
    return result;
}

} // namespace

Web::Web(std::string userAgent)
    : _userAgent(std::move(userAgent))
{
    // curl's global setup is run once per process, however many Web objects are made.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    _multi = curl_multi_init();
}

Web::~Web()
{
    for (auto& [id, transfer] : _running)
    {
        // Handles leave the multi handle first, then clear() cleans them up through ~Transfer, and
        // the multi handle goes last; curl expects this order.
        curl_multi_remove_handle(_multi, transfer->Easy);
    }
    _running.clear();
    curl_multi_cleanup(_multi);
}

WebRequestId Web::Get(const WebRequest& request)
{
    // Refused requests use up an id too, so the caller picks up every outcome through Take. Ids
    // start at 1.
    const WebRequestId id = _nextId++;
    // The first matching prefix in registration order wins: with "a:" registered before "a:b", the
    // URL "a:b1" goes to "a:". Responders are tried before the scheme check, since their prefixes
    // need not be http.
    for (const auto& [prefix, responder] : _responders)
    {
        if (request.Url.starts_with(prefix))
        {
            _local.push_back({id, request.Url, responder, {}});
            return id;
        }
    }
    if (!_reachable)
    {
        _local.push_back({id, request.Url, {}, Failure("the network is off")});
        return id;
    }
    // curl refuses other schemes too; this only gives the refusal a plainer reason.
    if (!IsWebScheme(request.Url))
    {
        _local.push_back({id, request.Url, {}, Failure("only http and https addresses can be fetched")});
        return id;
    }

    auto transfer = std::make_unique<Transfer>();
    transfer->Id = id;
    transfer->MaxBytes = request.MaxBytes;
    transfer->Easy = curl_easy_init();
    CURL* easy = transfer->Easy;
    if (!easy)
    {
        _local.push_back({id, request.Url, {}, Failure("cannot start a transfer")});
        return id;
    }
    curl_easy_setopt(easy, CURLOPT_URL, request.Url.c_str());
    if (request.PostForm)
    {
        // The size has to be set before COPYPOSTFIELDS, which uses it to know how much to copy.
        // The copy lets the request go away while the transfer runs.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.PostForm->size()));
        curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request.PostForm->c_str());
    }
    else
    {
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    }
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    // curl reads -1 as no limit, so negative values are raised to 0, which follows no redirects.
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, static_cast<long>(std::max(0, request.MaxRedirects)));
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    // curl takes 0 as no time-out at all, so the least value is 0.001 s, or 1 ms; 30 s becomes
    // 30000.
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(std::max(0.001, request.TimeoutSeconds) * 1000));
    // A declared length past the bound is refused before any byte arrives; the write callback covers the rest.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.MaxBytes));
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(easy, CURLOPT_USERAGENT, _userAgent.c_str());
    // No signals: the game has its own handlers, and a time-out must not arrive as SIGALRM.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->ErrorText);
    // Lets Poll get from a finished easy handle back to its Transfer.
    curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
    // On failure the unique_ptr still owns the transfer, so returning cleans up the easy handle.
    if (curl_multi_add_handle(_multi, easy) != CURLM_OK)
    {
        _local.push_back({id, request.Url, {}, Failure("cannot start a transfer")});
        return id;
    }
    _running.emplace(id, std::move(transfer));
    return id;
}

void Web::Poll(int waitMilliseconds)
{
    // Local answers wait for a Poll, so that both kinds of request take the same path through the caller.
    auto local = std::move(_local);
    _local.clear();
    for (auto& request : local)
    {
        if (!request.Answer)
        {
            _finished.emplace(request.Id, std::move(request.Refusal));
            continue;
        }
        // Checked again here because ForceReachable may have changed since Get.
        if (!_reachable)
        {
            _finished.emplace(request.Id, Failure("the network is off"));
            continue;
        }
        // An exception becomes a failed result, so the remaining local requests are still
        // answered.
        try
        {
            _finished.emplace(request.Id, request.Answer(request.Url));
        }
        catch (const std::exception& e)
        {
            _finished.emplace(request.Id, Failure(fmt::format("local answer failed: {}", e.what())));
        }
        catch (...)
        {
            _finished.emplace(request.Id, Failure("local answer failed"));
        }
    }
    // With no curl transfer there is nothing to wait for, so waitMilliseconds has no effect.
    if (_running.empty())
    {
        return;
    }
    int active = 0;
    curl_multi_perform(_multi, &active);
    if (active > 0 && waitMilliseconds > 0)
    {
        // Sleeps until a socket is ready or the time is up, then the second perform handles what
        // arrived.
        curl_multi_poll(_multi, nullptr, 0, waitMilliseconds, nullptr);
        curl_multi_perform(_multi, &active);
    }
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(_multi, &queued))
    {
        if (message->msg != CURLMSG_DONE)
        {
            continue;
        }
        Transfer* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        // The result code is passed by value because the message is no longer valid once Finish
        // removes the handle.
        Finish(*transfer, message->data.result);
    }
}

void Web::Finish(Transfer& transfer, int code)
{
    const auto result = static_cast<CURLcode>(code);
    WebResult done;
    long status = 0;
    curl_easy_getinfo(transfer.Easy, CURLINFO_RESPONSE_CODE, &status);
    done.Status = static_cast<int>(status);
    if (result == CURLE_OK)
    {
        done.Body = std::move(transfer.Body);
    }
    else
    {
        done.NetworkError = true;
        if (transfer.TooLarge || result == CURLE_FILESIZE_EXCEEDED)
        {
            done.Error = fmt::format("the answer is larger than {} bytes", transfer.MaxBytes);
        }
        else
        {
            // ErrorText is often more exact, but curl may leave it empty; the general text for the
            // code then stands in.
            done.Error = transfer.ErrorText[0] ? transfer.ErrorText : curl_easy_strerror(result);
        }
    }
    // Copied first, because erasing from _running destroys the transfer that the reference points
    // to.
    const WebRequestId id = transfer.Id;
    curl_multi_remove_handle(_multi, transfer.Easy);
    _finished.insert_or_assign(id, std::move(done));
    _running.erase(id);
}

std::optional<WebResult> Web::Take(WebRequestId id)
{
    const auto found = _finished.find(id);
    if (found == _finished.end())
    {
        return std::nullopt;
    }
    WebResult result = std::move(found->second);
    _finished.erase(found);
    return result;
}

// Looks in all three containers, so the caller need not know how far the request has come; an
// unknown id does nothing.
void Web::Cancel(WebRequestId id)
{
    if (const auto found = _running.find(id); found != _running.end())
    {
        curl_multi_remove_handle(_multi, found->second->Easy);
        _running.erase(found);
    }
    std::erase_if(_local, [id](const Local& request) { return request.Id == id; });
    _finished.erase(id);
}

// Counts requests not yet finished; results waiting for Take are not included.
std::size_t Web::Running() const
{
    return _running.size() + _local.size();
}

void Web::SetResponder(const std::string& prefix, Responder responder)
{
    // Setting a prefix again moves it to the end of the search order.
    std::erase_if(_responders, [&](const auto& entry) { return entry.first == prefix; });
    if (responder)
    {
        _responders.emplace_back(prefix, std::move(responder));
    }
}

} // namespace platform
