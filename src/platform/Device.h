// What the game asks of the device itself: links in the browser, the time zone and the wall clock, the app
// version, a description of the machine for support mails, and the request to quit.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform
{

struct DeviceSettings
{
    // The released version name, such as "1.4.0"; an option of the deployment.
    std::string AppVersion = "1.0.0";
    // The app's own files folder (the data folder).
    std::filesystem::path FilesFolder;
    // Record links instead of opening them (the test driver); see OpenedLinks.
    bool JournalLinks = false;
    // The program that hands a link to the desktop; found on PATH.
    std::string LinkOpener = "xdg-open";
};

// A reading of the local wall clock.
struct LocalTime
{
    std::int64_t UnixSeconds = 0;
    // East of UTC, summer time included.
    std::int64_t OffsetSeconds = 0;
    int Year = 1970;
    // 1 to 12, 1 to 31.
    int Month = 1;
    int Day = 1;
    int Hour = 0;
    int Minute = 0;
    int Second = 0;
    // 0 Sunday to 6 Saturday.
    int Weekday = 4;

    // The wall clock read as if it were UTC: the seconds the game clock counts.
    std::int64_t WallSeconds() const { return UnixSeconds + OffsetSeconds; }
};

class Device
{
public:
    explicit Device(DeviceSettings settings);

    // Opens an http, https, mailto or market link with the desktop's handler, passed as one argument to a
    // program started without a shell. Any other scheme, and any control character, is refused with
    // `error`. Returns once the handler has started; it runs on by itself.
    bool OpenLink(std::string_view url, std::string& error);
    // In journal mode, the argument vectors that OpenLink would have started, oldest first.
    const std::vector<std::vector<std::string>>& OpenedLinks() const { return _openedLinks; }

    // The time zone's id, such as "Europe/Paris": TZ, else /etc/timezone, else the zone /etc/localtime links
    // to, else "UTC". Read at each call.
    std::string TimeZoneId() const;
    // The same rules over given sources, for tests; `tz` null means TZ is not set.
    static std::string TimeZoneIdFrom(const char* tz, const std::filesystem::path& timezoneFile,
                                      const std::filesystem::path& localtimeLink);

    // The local wall clock now: the system's, or the one SetClock put in place.
    LocalTime Now() const;
    // Replaces the source of Unix seconds (tests fake the clock with it); empty restores the system's.
    void SetClock(std::function<std::int64_t()> unixSeconds) { _clock = std::move(unixSeconds); }
    // `unixSeconds` in the local time zone.
    static LocalTime ToLocal(std::int64_t unixSeconds);

    const std::string& AppVersion() const { return _settings.AppVersion; }
    const std::filesystem::path& FilesFolder() const { return _settings.FilesFolder; }
    // A desktop has no advertising id; always empty.
    std::string AdvertisingId() const { return {}; }
    // Such as "Dell Inc. XPS 13 9310", or "Desktop" when the machine does not say.
    const std::string& Model() const { return _model; }
    // Such as "Debian GNU/Linux 12 (bookworm); Linux 6.1.0-18-amd64 x86_64".
    const std::string& OperatingSystem() const { return _operatingSystem; }

    // Asks the main loop to end after the current frame.
    void RequestQuit() { _quitRequested = true; }
    bool QuitRequested() const { return _quitRequested; }

private:
    DeviceSettings _settings;
    std::string _model;
    std::string _operatingSystem;
    std::function<std::int64_t()> _clock;
    std::vector<std::vector<std::string>> _openedLinks;
    bool _quitRequested = false;
};

} // namespace platform
