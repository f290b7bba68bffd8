// What the boot tests stand on: the real game through the driver on a data folder of the test's own, the
// error lines captured, and short ways to the boot's objects and the journal of the outside services.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/scene/World.h"
#include "framework/managers/LKPopupManager.h"
#include "scenes/boot/LoadingPresenter.h"
#include "support/Driver.h"

namespace boot_tests
{

class Boot
{
public:
    // `name` names the data folder; `arguments` go to the game after the folder and the size.
    explicit Boot(const std::string& name, const std::vector<std::string>& arguments = {},
                  const std::function<void(const std::filesystem::path&)>& prepare = nullptr)
        : _folder(std::filesystem::temp_directory_path() / ("tessary-boot-" + name + "-" + std::to_string(::getpid())))
    {
        std::filesystem::remove_all(_folder);
        std::filesystem::create_directories(_folder);
        if (prepare)
        {
            prepare(_folder);
        }
        engine::Log::SetListener(
            [this](engine::LogChannel channel, std::string_view line)
            {
                _lines.emplace_back(line);
                if (channel == engine::LogChannel::Error)
                {
                    _errors.emplace_back(line);
                }
            });
        std::vector<std::string> all{"--data-dir", _folder.string(), "--size", "640x1136"};
        all.insert(all.end(), arguments.begin(), arguments.end());
        _driver = std::make_unique<testing_support::Driver>(all);
    }
    ~Boot()
    {
        _driver.reset();
        engine::Log::SetListener(nullptr);
        std::filesystem::remove_all(_folder);
    }
    Boot(const Boot&) = delete;
    Boot& operator=(const Boot&) = delete;

    testing_support::Driver& Driver() { return *_driver; }
    const std::filesystem::path& Folder() const { return _folder; }
    const std::vector<std::string>& Errors() const { return _errors; }
    const std::vector<std::string>& Lines() const { return _lines; }
    void ClearLines()
    {
        _lines.clear();
        _errors.clear();
    }

    // Runs frames until the boot has handed over (or tried to) or `frames` ran out.
    void RunBoot(int frames = 240)
    {
        for (int i = 0; i < frames && !HandedOver() && !_driver->QuitRequested(); ++i)
        {
            _driver->Frames(1);
        }
    }
    // The boot has handed over: "InGame" is loaded.
    bool HandedOver() const { return engine::World::I().FindScene("InGame") != nullptr; }
    // What a finished boot leaves: "InGame" alone on screen and no error line.
    void ExpectHandedOver() const
    {
        std::vector<std::string> scenes;
        for (engine::Scene* scene : engine::World::I().LoadedScenes())
        {
            scenes.push_back(scene->Name());
        }
        EXPECT_EQ(scenes, std::vector<std::string>{"InGame"});
        EXPECT_TRUE(_errors.empty()) << _errors.front();
    }

    static int PopupCount() { return framework::LKPopupManager::I()->PopupCount(); }

    // The journal's lines to one outside service, optionally of one call only.
    std::vector<nlohmann::json> Journal(std::string_view to, std::string_view call = {}) const
    {
        std::vector<nlohmann::json> lines;
        std::ifstream file(_folder / "journal.jsonl");
        for (std::string line; std::getline(file, line);)
        {
            nlohmann::json entry = nlohmann::json::parse(line);
            if (entry.value("to", "") == to && (call.empty() || entry.value("call", "") == call))
            {
                lines.push_back(std::move(entry));
            }
        }
        return lines;
    }

private:
    std::filesystem::path _folder;
    std::vector<std::string> _lines;
    std::vector<std::string> _errors;
    std::unique_ptr<testing_support::Driver> _driver;
};

} // namespace boot_tests
