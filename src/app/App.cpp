/*
 * Brings the game up in dependency order, runs one frame per call and takes it down again. The App
 * owns the platform objects and lends them to the engine and framework by reference or pointer, so
 * they must outlive that use. Start has to succeed before Frame is called, and `_started` tells
 * Shutdown whether there is a running game to end.
 */
#include "app/App.h"

#include "content/Content.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Screen.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "engine/scene/Resources.h"
#include "engine/scene/World.h"
#include "framework/Deployment.h"
#include "framework/LKApplication.h"
#include "framework/LocalStores.h"

namespace app
{

App::App() = default;

App::~App()
{
    // Harmless after an explicit Shutdown, since that call has already cleared `_started`.
    Shutdown();
}

bool App::Start(const platform::Options& options, std::string& error)
{
    _options = options;
    // Claimed before the stores and services below open the same folder; a failed claim ends the
    // start with nothing else opened.
    _dataFolder = platform::DataFolder::Claim(options.DataDir, error);
    if (!_dataFolder)
    {
        return false;
    }
    // Filled in before the stores open and the first scene loads, so code run from there on finds
    // this run's settings.
    framework::Deployment& deployment = framework::Deployment::I();
    deployment.MasterUrl = options.MasterUrl;
    deployment.PolicyHost = options.PolicyHost;
    deployment.CdnUrl = options.CdnUrl;
    deployment.ServerTimeUrl = options.ServerTimeUrl;
    deployment.AttributionKey = options.AttributionKey;
    deployment.StoreUrl = options.StoreUrl;
    deployment.AppVersion = options.AppVersion;
    deployment.DataDir = options.DataDir;
    deployment.ShareDir = options.ShareDir;
    framework::LocalStores::Open(options.DataDir);
    _device = std::make_unique<platform::Device>(platform::DeviceSettings{
        .AppVersion = options.AppVersion, .FilesFolder = options.DataDir, .JournalLinks = options.JournalLinks});
    _web = std::make_unique<platform::Web>();
    _sdk = platform::sdk::MakeDesktopServices({.Folder = options.DataDir},
                                              [](std::string_view line) { engine::Log::Error(line); });
    framework::LKApplication::Attach(*_device, *_web, &_sdk);

    platform::WindowSettings settings;
    settings.Width = options.Width;
    settings.Height = options.Height;
    settings.Headless = options.Headless;
    settings.IconPath = (options.ShareDir / "assets" / "icon.svg").string();
    _window = platform::Window::Open(settings, error);
    if (!_window)
    {
        return false;
    }
    if (!engine::RenderSystem::Initialise(options.Width, options.Height, _window->FrameBuffer(), error))
    {
        return false;
    }
    // Turns the four insets into x, y, width and height: width 1000 with 20 left and 30 right
    // gives x 20 and width 950.
    engine::Screen::Set(options.Width, options.Height,
                        {float(options.SafeLeft), float(options.SafeTop),
                         float(options.Width - options.SafeLeft - options.SafeRight),
                         float(options.Height - options.SafeTop - options.SafeBottom)});
    engine::Resources::SetAssetRoot(options.ShareDir / "assets");
    _audio = std::make_unique<platform::Audio>([](std::string_view line) { engine::Log::Warning(line); });
    engine::AudioSystem::Attach(_audio.get());
    engine::AudioSystem::RegisterLoader();
    engine::Texture::RegisterLoader();

    content::RegisterAll();
    // Scene names exist only once RegisterAll has run, so a mistyped option is caught here rather
    // than in LoadScene.
    if (!engine::World::I().HasScene(options.Scene))
    {
        error = "there is no scene named " + options.Scene;
        return false;
    }
    engine::World::I().LoadScene(options.Scene);
    _started = true;
    return true;
}

void App::Frame(float seconds, const std::vector<platform::Event>& extra, bool draw)
{
    _events.clear();
    _window->PollEvents(_events);
    _events.insert(_events.end(), extra.begin(), extra.end());
    // Quit only raises the flag: this frame still runs to its end, and the caller's loop stops
    // when it next asks QuitRequested.
    for (const platform::Event& event : _events)
    {
        if (event.Type == platform::EventType::Quit)
        {
            _quit = true;
        }
    }
    _web->Poll(0);
    _sdk.Poll();
    // An undrawn or minimised frame still passes its time and events to the engine.
    const bool visible = draw && !_window->Minimised();
    engine::Engine::Frame(seconds, _events, visible);
    // Presents only when the engine reports a drawn frame; otherwise there is no new picture to
    // show.
    if (engine::Engine::LastFrameSplit().Drew)
    {
        _window->Present();
    }
}

void App::Shutdown()
{
    if (!_started)
    {
        return;
    }
    _started = false;
    engine::Engine::Shutdown();
    // Detached before the reset, so the audio system never keeps a pointer to a destroyed object.
    // The engine shuts down first, while audio and window still exist.
    engine::AudioSystem::Attach(nullptr);
    _audio.reset();
    _window.reset();
    _dataFolder.reset();
}

} // namespace app
