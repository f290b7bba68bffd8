// The application services that the game asks of its platform: links, quitting, network reachability, the
// data folder, the app version and the device's time zone. The app hands in the platform's objects at start.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/Device.h"
#include "platform/Web.h"
#include "platform/sdk/Services.h"

namespace framework
{

class LKApplication
{
public:
    // Without `sdk`, the outside services are desktop ones journalling into the data folder.
    static void Attach(platform::Device& device, platform::Web& web, platform::sdk::Services* sdk = nullptr);

    // Opens an http, https, mailto or market link in the browser; anything else is refused with an error line.
    static void OpenURL(std::string_view url);
    // Asks the loop to end after this frame.
    static void Quit();
    static bool QuitRequested();
    static bool InternetReachable();
    static std::filesystem::path PersistentDataPath();
    static std::string Version();
    static std::string TimeZoneId();

    static platform::Device& Device();
    static platform::Web& Web();
    // The outside services (ads, analytics, attribution, crash reports, notifications, review, haptics).
    static platform::sdk::Services& Sdk();
};

// The installed app's version name.
struct LKAppVersion
{
    static std::string GetAppVersion() { return LKApplication::Version(); }
};

// The app's own files folder.
struct LKAndroidPath
{
    static std::string GetInternalFilePath();
};

} // namespace framework
