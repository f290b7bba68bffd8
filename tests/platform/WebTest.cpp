/*
 * Runs Web against a real HTTP server on the loopback address, so that redirects, size limits,
 * timeouts and cancelling are tried over actual sockets. The server answers on its own thread,
 * while the test thread starts requests with Get, drives them with Poll and collects each result
 * by id with Take. Fetch and Await wrap that cycle for tests with one request at a time. Local
 * responders go through the same cycle without the server. TearDown has to dismantle client,
 * server and thread in that order.
 */
#include "platform/Web.h"

#include <gtest/gtest.h>

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>

using platform::Web;
using platform::WebRequest;
using platform::WebResult;

namespace
{

// A server on 127.0.0.1 with the answers the tests ask for, on a port of its own.
class WebTest : public ::testing::Test
{
protected:
    // Routes are registered before the server thread starts, so no request can arrive ahead of its
    // handler.
    void SetUp() override
    {
        _server.Get("/hello",
                    [](const httplib::Request&, httplib::Response& res) { res.set_content("hello", "text/plain"); });
        _server.Get("/missing",
                    [](const httplib::Request&, httplib::Response& res)
                    {
                        res.status = 404;
                        res.set_content("nope", "text/plain");
                    });
        _server.Get("/moved", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/hello"); });
        // Redirects to itself without end, so the client has to give up by its own limit.
        _server.Get("/loop", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/loop"); });
        _server.Get("/to-file",
                    [](const httplib::Request&, httplib::Response& res) { res.set_redirect("file:///etc/hostname"); });
        // set_content sends the length in a header, so this answer can be refused before its body
        // is read.
        _server.Get("/big", [](const httplib::Request&, httplib::Response& res)
                    { res.set_content(std::string(5000, 'a'), "text/plain"); });
        // No length up front: only the bytes as they arrive can tell that it is too large.
        _server.Get("/stream",
                    [](const httplib::Request&, httplib::Response& res)
                    {
                        res.set_chunked_content_provider("text/plain",
                                                         [](std::size_t, httplib::DataSink& sink)
                                                         {
                                                             const std::string chunk(500, 'b');
                                                             // Ten chunks of 500 bytes make 5000, the same size
                                                             // as /big.
                                                             for (int i = 0; i < 10; ++i)
                                                             {
                                                                 // A failed write means that the client has gone, as
                                                                 // it does after aborting a large answer, so the
                                                                 // handler stops early.
                                                                 if (!sink.write(chunk.data(), chunk.size()))
                                                                 {
                                                                     return false;
                                                                 }
                                                             }
                                                             sink.done();
                                                             return true;
                                                         });
                    });
        _server.Get("/slow",
                    [this](const httplib::Request&, httplib::Response& res)
                    {
                        // Waits up to 300 * 10 ms, about three seconds, unless TearDown raises the
                        // flag first.
                        for (int i = 0; i < 300 && !_stopping; ++i)
                        {
                            std::this_thread::sleep_for(std::chrono::milliseconds(10));
                        }
                        res.set_content("late", "text/plain");
                    });
        // Binding happens on the test thread, so the port is known before a test builds its first
        // URL. The new thread then only has to serve.
        _port = _server.bind_to_any_port("127.0.0.1");
        ASSERT_GT(_port, 0);
        _thread = std::thread([this] { _server.listen_after_bind(); });
    }

    void TearDown() override
    {
        // Closes the kept-alive connections first, which the server would otherwise wait out.
        _web.reset();
        // Set before stop so that a /slow handler still sleeping ends soon; otherwise the join
        // below would wait for it.
        _stopping = true;
        _server.stop();
        _thread.join();
    }

    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(_port) + path; }

    // Polls as the frame would until the request is done; a hang fails the test instead of blocking it.
    static WebResult Await(Web& web, platform::WebRequestId id)
    {
        // Twice the ten seconds that Fetch allows by default, so a request's own timeout comes
        // first and this deadline catches real hangs.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (std::chrono::steady_clock::now() < deadline)
        {
            web.Poll(10);
            if (auto result = web.Take(id))
            {
                return *result;
            }
        }
        ADD_FAILURE() << "the request never finished";
        // An empty result lets the calling test go on to its own checks, with the failure already
        // recorded.
        return {};
    }

    // The defaults, one mebibyte and ten seconds, are generous enough that tests which don't set a
    // limit won't run into one.
    WebResult Fetch(const std::string& url, std::size_t maxBytes = 1u << 20, double timeout = 10)
    {
        WebRequest request;
        request.Url = url;
        request.MaxBytes = maxBytes;
        request.TimeoutSeconds = timeout;
        return Await(*_web, _web->Get(request));
    }

    httplib::Server _server;
    std::thread _thread;
    // Atomic because the test thread sets it while a server thread reads it.
    std::atomic<bool> _stopping = false;
    int _port = 0;
    // Held in an optional so that TearDown can destroy the client while the server is still
    // running.
    std::optional<Web> _web{std::in_place};
};

} // namespace

TEST_F(WebTest, AnswersArriveWithTheirStatusAndBody)
{
    const WebResult hello = Fetch(Url("/hello"));
    EXPECT_EQ(hello.Status, 200);
    EXPECT_EQ(hello.Body, "hello");
    EXPECT_EQ(hello.Error, "");
    EXPECT_FALSE(hello.NetworkError);

    // An error status is an answer, not a network failure; its body comes along.
    const WebResult missing = Fetch(Url("/missing"));
    EXPECT_EQ(missing.Status, 404);
    EXPECT_EQ(missing.Body, "nope");
    EXPECT_FALSE(missing.NetworkError);

    const WebResult moved = Fetch(Url("/moved"));
    EXPECT_EQ(moved.Status, 200);
    EXPECT_EQ(moved.Body, "hello");

    const WebResult loop = Fetch(Url("/loop"));
    // Giving up on the redirects counts as a network failure, unlike the 404 above, because no
    // final answer was reached.
    EXPECT_TRUE(loop.NetworkError);
    EXPECT_FALSE(loop.Error.empty());
}

TEST_F(WebTest, SeveralRequestsRunSideBySideAndACancelledOneNeverArrives)
{
    WebRequest slow;
    slow.Url = Url("/slow");
    // The slow request is cancelled while its handler is still waiting, so there is no finished
    // result to discard.
    const auto cancelled = _web->Get(slow);
    WebRequest hello;
    hello.Url = Url("/hello");
    const auto first = _web->Get(hello);
    const auto second = _web->Get(hello);
    EXPECT_EQ(_web->Running(), 3u);
    _web->Cancel(cancelled);
    // Awaited in reverse order: if the first answer arrives meanwhile, it must be kept under its
    // id until someone takes it.
    EXPECT_EQ(Await(*_web, second).Body, "hello");
    EXPECT_EQ(Await(*_web, first).Body, "hello");
    EXPECT_EQ(_web->Running(), 0u);
    EXPECT_FALSE(_web->Take(cancelled));
    // Await has already taken this result, and a result is handed out once.
    EXPECT_FALSE(_web->Take(first));
}

TEST_F(WebTest, ATooLargeAnswerIsAborted)
{
    // Here the announced length of 5000 is over the limit of 1000.
    const WebResult declared = Fetch(Url("/big"), 1000);
    EXPECT_TRUE(declared.NetworkError);
    EXPECT_NE(declared.Error.find("larger than 1000 bytes"), std::string::npos) << declared.Error;
    EXPECT_EQ(declared.Body, "");

    const WebResult streamed = Fetch(Url("/stream"), 1000);
    EXPECT_TRUE(streamed.NetworkError);
    EXPECT_NE(streamed.Error.find("larger than 1000 bytes"), std::string::npos) << streamed.Error;

    // The limit is inclusive: exactly 5000 bytes pass when 5000 are allowed.
    EXPECT_EQ(Fetch(Url("/stream"), 5000).Body.size(), 5000u);
}

TEST_F(WebTest, ASlowAnswerTimesOut)
{
    const auto start = std::chrono::steady_clock::now();
    const WebResult result = Fetch(Url("/slow"), 1u << 20, 0.3);
    EXPECT_TRUE(result.NetworkError);
    EXPECT_EQ(result.Status, 0);
    // The two-second bound lies between the 0.3 second timeout and the three seconds that /slow
    // needs, so passing it shows that the client gave up and didn't wait for the answer.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
}

TEST_F(WebTest, OnlyHttpAndHttpsAreFetchedEvenAfterARedirect)
{
    // The last entry has no scheme at all and must be refused like the foreign ones.
    for (const std::string url : {"file:///etc/hostname", "ftp://127.0.0.1/", "gopher://127.0.0.1/", "/hello"})
    {
        const WebResult refused = Fetch(url);
        EXPECT_TRUE(refused.NetworkError) << url;
        EXPECT_EQ(refused.Body, "") << url;
    }
    // The first address is plain http, so the scheme has to be checked again for the redirect's
    // target.
    const WebResult redirected = Fetch(Url("/to-file"));
    EXPECT_TRUE(redirected.NetworkError);
    EXPECT_EQ(redirected.Body, "");
}

TEST_F(WebTest, ALocalResponderAnswersItsPrefixThroughTheSamePoll)
{
    std::string asked;
    _web->SetResponder("bundled:",
                       [&](const std::string& url)
                       {
                           asked = url;
                           WebResult result;
                           result.Status = 200;
                           result.Body = R"({"gameMaster":{}})";
                           return result;
                       });
    // An exception from a responder must not escape through Poll; it turns into a failed result
    // that carries its text.
    _web->SetResponder("broken:", [](const std::string&) -> WebResult { throw std::runtime_error("no sheet"); });

    WebRequest request;
    request.Url = "bundled:master?type=json&env=dev&sheet=version&t=1700000000";
    const auto id = _web->Get(request);
    // Not answered inside Get: the caller sees the same rhythm as for a real download.
    EXPECT_FALSE(_web->Take(id));
    EXPECT_EQ(asked, "");
    const WebResult bundled = Await(*_web, id);
    // The responder gets the whole URL, with its prefix and query.
    EXPECT_EQ(asked, request.Url);
    EXPECT_EQ(bundled.Status, 200);
    EXPECT_EQ(bundled.Body, R"({"gameMaster":{}})");

    request.Url = "broken:x";
    const WebResult broken = Await(*_web, _web->Get(request));
    EXPECT_TRUE(broken.NetworkError);
    EXPECT_NE(broken.Error.find("no sheet"), std::string::npos);

    // Off the network, local answers fail as real ones do, and both come back when it returns.
    _web->ForceReachable(false);
    EXPECT_FALSE(_web->Reachable());
    request.Url = "bundled:master";
    // The responder is still registered here, so this failure comes from the forced offline state
    // alone.
    EXPECT_TRUE(Await(*_web, _web->Get(request)).NetworkError);
    EXPECT_TRUE(Fetch(Url("/hello")).NetworkError);
    _web->ForceReachable(true);
    // The same request object is sent again; each Get starts a new request with its own id.
    EXPECT_EQ(Await(*_web, _web->Get(request)).Status, 200);
    EXPECT_EQ(Fetch(Url("/hello")).Body, "hello");

    // An empty function removes the responder. The prefix then counts as an ordinary scheme, which
    // is neither http nor https, and is refused.
    _web->SetResponder("bundled:", {});
    EXPECT_TRUE(Await(*_web, _web->Get(request)).NetworkError);
}
