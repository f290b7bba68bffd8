/*
 * Keeps the platform objects handed over by Attach() and routes the game's requests for links,
 * quitting, reachability, version and time zone to them. While an object is not attached, its
 * accessor builds a fallback on first use and shares it between later calls. The pointers are
 * checked at every call, so Attach() should run first: a reference taken earlier keeps pointing to
 * the fallback.
 */
#include "framework/LKApplication.h"

#include <memory>
#include <stdexcept>

#include "engine/Log.h"
#include "framework/LocalStores.h"

namespace framework
{
namespace
{
// Not owned: the attached objects must outlive every call made through this class.
platform::Device* attachedDevice = nullptr;
platform::Web* attachedWeb = nullptr;
platform::sdk::Services* attachedSdk = nullptr;
} // namespace

void LKApplication::Attach(platform::Device& device, platform::Web& web, platform::sdk::Services* sdk)
{
    attachedDevice = &device;
    attachedWeb = &web;
    // Null is allowed and makes Sdk() use its own services, even after an earlier Attach() had set
    // some.
    attachedSdk = sdk;
}

platform::sdk::Services& LKApplication::Sdk()
{
    if (!attachedSdk)
    {
        static platform::sdk::Services fallback = platform::sdk::MakeDesktopServices(
            {.Folder = LocalStores::DataDir()}, [](std::string_view line) { engine::Log::Error(line); });
        return fallback;
    }
    return *attachedSdk;
}

platform::Device& LKApplication::Device()
{
    if (!attachedDevice)
    {
        // Tools and tests that run without the app get a device of their own.
        static platform::Device fallback(platform::DeviceSettings{});
        return fallback;
    }
    return *attachedDevice;
}

platform::Web& LKApplication::Web()
{
    if (!attachedWeb)
    {
        static platform::Web fallback;
        return fallback;
    }
    return *attachedWeb;
}

void LKApplication::OpenURL(std::string_view url)
{
    std::string error;
    if (!Device().OpenLink(url, error))
    {
        engine::Log::Error(error);
    }
}

void LKApplication::Quit()
{
    Device().RequestQuit();
}
bool LKApplication::QuitRequested()
{
    return Device().QuitRequested();
}
bool LKApplication::InternetReachable()
{
    return Web().Reachable();
}
std::filesystem::path LKApplication::PersistentDataPath()
{
    return LocalStores::DataDir();
}
std::string LKApplication::Version()
{
    return Device().AppVersion();
}
std::string LKApplication::TimeZoneId()
{
    return Device().TimeZoneId();
}

std::string LKAndroidPath::GetInternalFilePath()
{
    std::error_code error;
    // weakly_canonical() accepts a path whose last parts do not exist yet; other failures arrive
    // in the error code and are rethrown with context.
    const std::filesystem::path canonical = std::filesystem::weakly_canonical(LocalStores::DataDir(), error);
    if (error)
    {
        throw std::runtime_error("cannot resolve the files folder: " + error.message());
    }
    return canonical.string();
}

} // namespace framework
