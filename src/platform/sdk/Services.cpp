/*
 * Builds the desktop set of services around one shared journal, created first because each service
 * takes it in its constructor.
 */
#include "platform/sdk/Services.h"

namespace platform::sdk
{

Services MakeDesktopServices(const DesktopServicesSettings& settings, ErrorReport onError)
{
    // `onError` is moved into the journal, so it can't be used further down. Services that keep
    // the shared pointer keep the journal alive after this function returns.
    auto journal = std::make_shared<Journal>(settings.Folder, settings.JournalCap, std::move(onError));
    Services services;
    services.Ads = std::make_unique<DesktopAds>(journal);
    services.Analytics = std::make_unique<DesktopAnalytics>(journal);
    services.Attribution = std::make_unique<DesktopAttribution>(journal);
    services.CrashReports = std::make_unique<DesktopCrashReports>(journal);
    services.Notifications = std::make_unique<DesktopNotifications>(journal);
    services.Review = std::make_unique<DesktopReview>(journal);
    services.Haptics = std::make_unique<DesktopHaptics>(journal, settings.Rumble);
    return services;
}

} // namespace platform::sdk
