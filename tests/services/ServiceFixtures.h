// What the service tests stand on: the data environment started on the bundled sheets, master rows and
// parameters replaced in the real table caches, and the outside services journalling into the test's own
// data folder, read back line by line.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/DataFixtures.h"
#include "data/models/DBModel.h"
#include "framework/LKApplication.h"
#include "platform/sdk/Services.h"
#include "services/ParameterService.h"
#include "support/MasterCache.h"
#include "support/Step.h"

namespace service_tests
{

class ServiceEnvironment : public data_tests::DataEnvironment
{
public:
    ServiceEnvironment()
    {
        _sdk = platform::sdk::MakeDesktopServices({.Folder = DataDir(), .Rumble = false});
        framework::LKApplication::Attach(Device(), Web(), &_sdk);
    }
    ~ServiceEnvironment() { framework::LKApplication::Attach(Device(), Web()); }
    ServiceEnvironment(const ServiceEnvironment&) = delete;
    ServiceEnvironment& operator=(const ServiceEnvironment&) = delete;

    // The database, the first-run defaults and the bundled masters; the parameters served from them.
    void Start()
    {
        ASSERT_TRUE(StartGame()) << AllErrors();
        services::ParameterService::I().Init();
        ClearLines();
    }

    platform::sdk::Services& Sdk() { return _sdk; }

    // Starts `task` as a routine; the flag turns true when it has ended.
    std::shared_ptr<bool> Launch(engine::Task<> task)
    {
        auto finished = std::make_shared<bool>(false);
        auto watch = [](engine::Task<> inner, std::shared_ptr<bool> done) -> engine::Task<>
        {
            co_await std::move(inner);
            *done = true;
        };
        engine::Routines::Start(RoutineOwner(), watch(std::move(task), finished));
        return finished;
    }
    // Launches `task` and runs frames, the outside services' callbacks delivered before each, until it has
    // ended; false when `frames` ran out first.
    bool Play(engine::Task<> task, int frames = 60)
    {
        const std::shared_ptr<bool> finished = Launch(std::move(task));
        for (int i = 0; i < frames && !*finished; ++i)
        {
            _sdk.Poll();
            testing_support::Step();
        }
        return *finished;
    }

    // Sets a parameter in the master cache, adding the row when the sheet lacks it, and serves the result.
    static void SetParameter(std::string_view keyword, float number) { testing_support::SetParameter(keyword, number); }
    static void RemoveParameter(std::string_view keyword)
    {
        auto& table = data::DBModel::I().Game.Parameter;
        auto rows = std::make_shared<std::vector<data::game::ParameterDTO>>();
        for (const data::game::ParameterDTO& row : table.Values())
        {
            if (row.Keyword != keyword)
            {
                rows->push_back(row);
            }
        }
        table.Cache = rows;
        services::ParameterService::I().Init();
    }

    // Replaces a master table's rows, as a download would.
    template <class Table, class Row>
    static void SetRows(Table& table, std::vector<Row> rows)
    {
        table.Cache = std::make_shared<std::vector<Row>>(std::move(rows));
    }

    // The journal's lines to one outside service, optionally of one call only.
    std::vector<nlohmann::json> Journal(std::string_view to, std::string_view call = {}) const
    {
        std::vector<nlohmann::json> lines;
        std::ifstream file(DataDir() / "journal.jsonl");
        std::string line;
        while (std::getline(file, line))
        {
            nlohmann::json entry = nlohmann::json::parse(line);
            if (entry.value("to", "") == to && (call.empty() || entry.value("call", "") == call))
            {
                lines.push_back(std::move(entry));
            }
        }
        return lines;
    }
    // The names of the events sent to one outside service, in order.
    std::vector<std::string> Events(std::string_view to) const
    {
        std::vector<std::string> names;
        for (const nlohmann::json& entry : Journal(to, "event"))
        {
            names.push_back(entry.value("value", ""));
        }
        return names;
    }

private:
    platform::sdk::Services _sdk;
};

} // namespace service_tests
