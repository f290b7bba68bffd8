// HTTP GET for the game, driven by Poll once a frame on the main thread; no thread of its own.
//
// Only http and https, certificates verified, redirects followed up to a bound, the answer's size bounded.
// A URL that starts with a registered prefix (a scheme of our own such as "bundled:") is answered by a local
// responder instead, through the same calls and on the same frame rhythm, so one download path serves the
// bundled data and the real endpoint alike.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The curl multi handle, declared as curl declares it so that this header needs no curl.
using CURLM = void;

namespace platform
{

struct WebRequest
{
    std::string Url;
    // The whole exchange, connection included.
    double TimeoutSeconds = 30;
    // An answer whose body grows past this is aborted.
    std::size_t MaxBytes = 32u << 20;
    int MaxRedirects = 5;
    // Set for a POST: the form, already encoded ("a=1&b=2"); a GET otherwise.
    std::optional<std::string> PostForm;
};

struct WebResult
{
    // The final answer's HTTP status; 0 when none arrived.
    int Status = 0;
    std::string Body;
    // Empty when an answer arrived whole (whatever its status); otherwise what went wrong.
    std::string Error;
    // No answer, or not a whole one: refused address, no connection, time-out, too large, network off.
    bool NetworkError = false;
};

using WebRequestId = std::uint64_t;

class Web
{
public:
    // Answers a request from inside the game; called during Poll with the full URL.
    using Responder = std::function<WebResult(const std::string& url)>;

    explicit Web(std::string userAgent = "Tessary");
    ~Web();
    Web(const Web&) = delete;
    Web& operator=(const Web&) = delete;

    // Starts the request (a GET, or a POST of its form); never blocks. The result is there for Take once a Poll has
    // finished the request.
    WebRequestId Get(const WebRequest& request);
    // Moves transfers on and collects the finished ones. `waitMilliseconds` lets a caller without a frame
    // (a test, a tool) sleep until there is something to do; the game passes 0.
    void Poll(int waitMilliseconds = 0);
    // The result of a finished request, once; nothing while it runs or for an unknown id.
    std::optional<WebResult> Take(WebRequestId id);
    // Drops a request, running or finished; its result never arrives.
    void Cancel(WebRequestId id);
    std::size_t Running() const;

    // Requests whose URL starts with `prefix` go to `responder`; an empty responder removes the prefix.
    void SetResponder(const std::string& prefix, Responder responder);

    // Whether the device is online. A desktop counts as online unless told otherwise: a wrong "offline"
    // would block the game, while a wrong "online" only lets a request fail. While forced off, every request,
    // local ones too, fails as the network would.
    bool Reachable() const { return _reachable; }
    void ForceReachable(bool reachable) { _reachable = reachable; }

private:
    struct Transfer;
    // A request that never reaches curl: a local one, or one refused before it started.
    struct Local
    {
        WebRequestId Id;
        std::string Url;
        // Empty for a refused request, whose failure is already in Refusal.
        Responder Answer;
        WebResult Refusal;
    };

    void Finish(Transfer& transfer, int code);
    static std::size_t Receive(char* data, std::size_t size, std::size_t count, void* user);

    std::string _userAgent;
    CURLM* _multi = nullptr;
    WebRequestId _nextId = 1;
    std::map<WebRequestId, std::unique_ptr<Transfer>> _running;
    std::vector<Local> _local;
    std::map<WebRequestId, WebResult> _finished;
    std::vector<std::pair<std::string, Responder>> _responders;
    bool _reachable = true;
};

} // namespace platform
