// What the data and service tests stand on: a fresh data folder and share folder per test (the share folder
// links the repository's master sheets), the app's device and web layer attached, the error lines captured,
// and a way to run the data model's routines frame by frame while the web layer is polled.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/models/DBModel.h"
#include "engine/Log.h"
#include "engine/async/Task.h"
#include "framework/Deployment.h"
#include "framework/LKApplication.h"
#include "framework/LocalStores.h"
#include "platform/Device.h"
#include "platform/Fixtures.h"
#include "platform/Web.h"
#include "services/PlayerService.h"
#include "support/Step.h"

namespace data_tests
{

struct Owner : engine::Lifetime
{
};

class DataEnvironment
{
public:
    explicit DataEnvironment(const std::string& appVersion = "1.0.0")
    {
        std::filesystem::create_symlink(std::filesystem::path(TESSARY_SOURCE_DIR) / "master", _share / "master");
        framework::LocalStores::Open(_data.Path());
        framework::Deployment& deployment = framework::Deployment::I();
        deployment.DataDir = _data.Path();
        deployment.ShareDir = _share.Path();
        deployment.MasterUrl.clear();
        deployment.AppVersion = appVersion;
        _device = std::make_unique<platform::Device>(
            platform::DeviceSettings{.AppVersion = appVersion, .FilesFolder = _data.Path(), .JournalLinks = true});
        _web = std::make_unique<platform::Web>();
        framework::LKApplication::Attach(*_device, *_web);
        engine::Log::SetListener(
            [this](engine::LogChannel channel, std::string_view line)
            {
                _lines.emplace_back(line);
                if (channel == engine::LogChannel::Error)
                {
                    _errors.emplace_back(line);
                }
            });
    }
    ~DataEnvironment()
    {
        engine::Log::SetListener({});
        // Routine frames may hold requests of the web layer that goes next.
        engine::Routines::Clear();
    }
    DataEnvironment(const DataEnvironment&) = delete;
    DataEnvironment& operator=(const DataEnvironment&) = delete;

    const std::filesystem::path& DataDir() const { return _data.Path(); }
    const std::filesystem::path& ShareDir() const { return _share.Path(); }
    std::filesystem::path DatabasePath() const { return _data.Path() / "tmp.png"; }
    platform::Web& Web() { return *_web; }
    platform::Device& Device() { return *_device; }
    // The installed app's version from now on.
    void SetAppVersion(const std::string& version)
    {
        framework::Deployment::I().AppVersion = version;
        auto device = std::make_unique<platform::Device>(
            platform::DeviceSettings{.AppVersion = version, .FilesFolder = _data.Path(), .JournalLinks = true});
        framework::LKApplication::Attach(*device, *_web);
        _oldDevices.push_back(std::move(_device));
        _device = std::move(device);
    }

    const std::vector<std::string>& Errors() const { return _errors; }
    const std::vector<std::string>& Lines() const { return _lines; }
    void ClearLines()
    {
        _errors.clear();
        _lines.clear();
    }
    // Lines that contain `part`.
    int CountLines(std::string_view part) const
    {
        int count = 0;
        for (const std::string& line : _lines)
        {
            count += line.find(part) != std::string::npos ? 1 : 0;
        }
        return count;
    }
    std::string AllErrors() const
    {
        std::string all;
        for (const std::string& line : _errors)
        {
            all += line + "\n";
        }
        return all;
    }

    // Frames, each after a poll of the web layer, until `done` holds; false when `frames` ran out.
    bool RunUntil(const std::function<bool()>& done, int frames = 600)
    {
        for (int i = 0; i < frames; ++i)
        {
            if (done())
            {
                return true;
            }
            _web->Poll(5);
            testing_support::Step();
        }
        return done();
    }
    // Starts `task` as a routine and runs frames until it has ended, or until `stop` holds.
    bool Run(engine::Task<> task, int frames = 600, const std::function<bool()>& stop = {})
    {
        auto finished = std::make_shared<bool>(false);
        engine::Routines::Start(_owner, Finishing(std::move(task), finished));
        RunUntil([&] { return *finished || (stop && stop()); }, frames);
        return *finished;
    }

    // The data model's start: key file, database, player tables.
    void OpenDatabase()
    {
        ASSERT_TRUE(Run(data::DBModel::I().Init()));
        ASSERT_TRUE(data::DBModel::I().IsInitialize()) << AllErrors();
    }
    // A start as the game makes it: database, first-run defaults, master environment, master data. True when
    // all of it is ready; `failures` counts the calls of the failure callback.
    bool StartGame(int* failures = nullptr, int frames = 600)
    {
        if (!Run(data::DBModel::I().Init(), frames))
        {
            return false;
        }
        services::PlayerService::I().Init();
        const std::string env = services::PlayerService::I().SetMasterEnv();
        auto failed = std::make_shared<int>(0);
        Run(data::DBModel::I().LoadMasterData(env, [failed] { ++*failed; }), frames, [failed] { return *failed > 0; });
        if (failures)
        {
            *failures = *failed;
        }
        return data::DBModel::I().IsCompleteReady();
    }

    Owner& RoutineOwner() { return _owner; }

private:
    static engine::Task<> Finishing(engine::Task<> task, std::shared_ptr<bool> finished)
    {
        co_await std::move(task);
        *finished = true;
    }

    platform_tests::TempFolder _data;
    platform_tests::TempFolder _share;
    std::unique_ptr<platform::Device> _device;
    std::vector<std::unique_ptr<platform::Device>> _oldDevices;
    std::unique_ptr<platform::Web> _web;
    std::vector<std::string> _lines;
    std::vector<std::string> _errors;
    Owner _owner;
};

} // namespace data_tests
