// A master endpoint on 127.0.0.1 for the tests: by default it answers "/exec" with the document that the
// bundled sheets make, as a deployed endpoint would; a test may replace the answer. It records every query.
// Make it before the DataEnvironment, so that the web layer has closed its kept-alive connections when the
// server stops.
#pragma once

#include <httplib.h>

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "data/api/BundledMaster.h"

namespace data_tests
{

class MasterServer
{
public:
    using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

    MasterServer()
    {
        _server.Get("/exec",
                    [this](const httplib::Request& request, httplib::Response& response)
                    {
                        Handler handler;
                        {
                            std::lock_guard lock(_mutex);
                            std::map<std::string, std::string> query;
                            for (const auto& [name, value] : request.params)
                            {
                                query[name] = value;
                            }
                            _queries.push_back(std::move(query));
                            handler = _handler;
                        }
                        (handler ? handler : Bundled)(request, response);
                    });
        _port = _server.bind_to_any_port("127.0.0.1");
        _thread = std::thread([this] { _server.listen_after_bind(); });
    }
    ~MasterServer()
    {
        _server.stop();
        _thread.join();
    }
    MasterServer(const MasterServer&) = delete;
    MasterServer& operator=(const MasterServer&) = delete;

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(_port) + "/exec"; }
    void Answer(Handler handler)
    {
        std::lock_guard lock(_mutex);
        _handler = std::move(handler);
    }
    std::vector<std::map<std::string, std::string>> Queries()
    {
        std::lock_guard lock(_mutex);
        return _queries;
    }

    // The sheets' document, whatever the environment.
    static void Bundled(const httplib::Request& request, httplib::Response& response)
    {
        std::string url = "bundled://master/?";
        for (const auto& [name, value] : request.params)
        {
            url.append(name).append("=").append(value).append("&");
        }
        const platform::WebResult answer = data::api::BundledMaster::Answer(url);
        response.status = answer.Status;
        response.set_content(answer.Body, "application/json");
    }

private:
    httplib::Server _server;
    std::thread _thread;
    int _port = 0;
    std::mutex _mutex;
    Handler _handler;
    std::vector<std::map<std::string, std::string>> _queries;
};

} // namespace data_tests
