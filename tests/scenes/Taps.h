// Short steps for tests that play screens through the driver: tap a control by name, ask whether one is on
// screen, run frames until something holds, and find the one open object of a kind.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/World.h"
#include "support/Driver.h"

namespace screen_steps
{

inline bool HasControl(testing_support::Driver& driver, const std::string& name)
{
    for (const testing_support::Driver::Control& control : driver.Controls())
    {
        if (control.Name == name)
        {
            return true;
        }
    }
    return false;
}

inline void Tap(testing_support::Driver& driver, const std::string& name)
{
    const nlohmann::json answer = driver.Execute("tap " + name);
    ASSERT_TRUE(answer.value("ok", false)) << name << ": " << answer.dump();
}

// Frames until `done` holds, at most `frames`.
inline bool RunUntil(testing_support::Driver& driver, const std::function<bool()>& done, int frames = 600)
{
    for (int i = 0; i < frames && !done(); ++i)
    {
        driver.Frames(1);
    }
    return done();
}

template <class T>
T* Open()
{
    return engine::World::I().FindObjectOfType<T>();
}

// Plays `commands` (one a line) in a driver process of its own on `folder`, with `environment` (such as
// "TZ=Europe/Berlin ") in front; one answer for each command.
inline std::vector<nlohmann::json> RunDriver(const std::filesystem::path& folder, const std::string& commands,
                                             const std::string& environment = "")
{
    const char* bin = std::getenv("TESSARY_BIN");
    const std::string command = "printf '" + commands + "' | " + environment + std::string(bin ? bin : "build/bin") +
                                "/tessary-driver --data-dir '" + folder.string() + "' --size 640x1136 2>/dev/null";
    std::vector<nlohmann::json> answers;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe)
    {
        return answers;
    }
    std::string line;
    for (int c = std::fgetc(pipe); c != EOF; c = std::fgetc(pipe))
    {
        if (c != '\n')
        {
            line.push_back(static_cast<char>(c));
            continue;
        }
        answers.push_back(nlohmann::json::parse(line, nullptr, false));
        line.clear();
    }
    ::pclose(pipe);
    return answers;
}

inline bool Lists(const nlohmann::json& state, const std::string& key, const std::string& value)
{
    for (const nlohmann::json& entry : state.value(key, nlohmann::json::array()))
    {
        if ((entry.is_string() && entry == value) || (entry.is_object() && entry.value("name", "") == value))
        {
            return true;
        }
    }
    return false;
}

} // namespace screen_steps
