// The game as one object: wires platform, engine and content together, and runs frames on demand.
//
// The window's loop (Main.cpp) hands it real time; the test driver hands it a virtual clock.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Audio.h"
#include "platform/DataFolder.h"
#include "platform/Device.h"
#include "platform/Event.h"
#include "platform/Options.h"
#include "platform/Web.h"
#include "platform/Window.h"
#include "platform/sdk/Services.h"

namespace app
{

class App
{
public:
    App();
    ~App();

    // Opens everything and asks for the first scene; false with one line in `error` when it cannot.
    bool Start(const platform::Options& options, std::string& error);
    // One frame: the window's events plus `extra` (the driver's input), `seconds` of time.
    void Frame(float seconds, const std::vector<platform::Event>& extra, bool draw);
    bool QuitRequested() const { return _quit || (_device && _device->QuitRequested()); }
    platform::Device& Device() { return *_device; }
    platform::Web& Web() { return *_web; }
    platform::Window& Window() { return *_window; }
    const platform::Options& Options() const { return _options; }
    // Ends the game as closing the window does: pause, then shut everything down.
    void Shutdown();

private:
    platform::Options _options;
    std::unique_ptr<platform::DataFolder> _dataFolder;
    std::unique_ptr<platform::Window> _window;
    std::unique_ptr<platform::Device> _device;
    std::unique_ptr<platform::Web> _web;
    std::unique_ptr<platform::Audio> _audio;
    platform::sdk::Services _sdk;
    std::vector<platform::Event> _events;
    bool _quit = false;
    bool _started = false;
};

} // namespace app
