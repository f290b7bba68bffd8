// The outside services the game talks to, one interface per role, and the desktop set of them.
#pragma once

#include <filesystem>
#include <memory>

#include "platform/ErrorReport.h"
#include "platform/sdk/Ads.h"
#include "platform/sdk/Analytics.h"
#include "platform/sdk/Attribution.h"
#include "platform/sdk/CrashReports.h"
#include "platform/sdk/Haptics.h"
#include "platform/sdk/Notifications.h"
#include "platform/sdk/Review.h"

namespace platform::sdk
{

struct Services
{
    std::unique_ptr<::platform::sdk::Ads> Ads;
    std::unique_ptr<::platform::sdk::Analytics> Analytics;
    std::unique_ptr<::platform::sdk::Attribution> Attribution;
    std::unique_ptr<::platform::sdk::CrashReports> CrashReports;
    std::unique_ptr<::platform::sdk::Notifications> Notifications;
    std::unique_ptr<::platform::sdk::Review> Review;
    std::unique_ptr<::platform::sdk::Haptics> Haptics;

    // Delivers the services' callbacks; the frame calls it with the platform events.
    void Poll()
    {
        Ads->Poll();
        Review->Poll();
    }
};

struct DesktopServicesSettings
{
    // Where journal.jsonl goes: the data folder.
    std::filesystem::path Folder;
    std::size_t JournalCap = Journal::DefaultCap;
    // Whether haptics rumble a connected controller.
    bool Rumble = true;
};

// Every role journalled into one file; nothing is sent anywhere.
Services MakeDesktopServices(const DesktopServicesSettings& settings, ErrorReport onError = {});

} // namespace platform::sdk
