/*
 * Describes the machine, tells its time and zone, and opens links with the configured program. The
 * model and system texts are read once, in the constructor, while the zone and the time are looked
 * up on each call. OpenLink checks the link, then either records the command in `_openedLinks` or
 * has Spawn start it as a detached process. Lookups that find nothing fall back to a fixed word.
 */
#include "platform/Device.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>

#include <fcntl.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fmt/format.h>

namespace platform
{
namespace
{

std::string Trim(std::string text)
{
    const auto isSpace = [](unsigned char c) { return std::isspace(c) != 0; };
    text.erase(text.begin(), std::find_if_not(text.begin(), text.end(), isSpace));
    // base() turns the reverse iterator at the last non-space into the position just after it.
    // Text made of spaces alone is already empty here, and the erase does nothing.
    text.erase(std::find_if_not(text.rbegin(), text.rend(), isSpace).base(), text.end());
    return text;
}

// A file that cannot be opened gives an empty string, which the callers treat as not known.
std::string FirstLine(const std::filesystem::path& path)
{
    std::ifstream file(path);
    std::string line;
    std::getline(file, line);
    return Trim(line);
}

// "/usr/share/zoneinfo/posix/Europe/Paris" → "Europe/Paris"; empty when the path is not in a zone folder.
std::string ZoneFromPath(const std::string& path)
{
    const auto at = path.find("zoneinfo/");
    if (at == std::string::npos)
    {
        return {};
    }
    // 9 is the length of "zoneinfo/". The match may sit anywhere in the path, so a relative link
    // target such as "../usr/share/zoneinfo/Asia/Tokyo" works too and gives "Asia/Tokyo".
    std::string zone = path.substr(at + 9);
    for (const std::string_view variant : {"posix/", "right/"})
    {
        if (zone.starts_with(variant))
        {
            zone.erase(0, variant.size());
        }
    }
    return zone;
}

bool AllowedScheme(std::string_view url)
{
    const auto colon = url.find(':');
    if (colon == std::string_view::npos || colon == 0)
    {
        return false;
    }
    // Schemes are compared in lower case, so "HTTPS:" passes like "https:". Text without a colon,
    // such as a plain file path, was refused above.
    std::string scheme(url.substr(0, colon));
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return scheme == "http" || scheme == "https" || scheme == "mailto" || scheme == "market";
}

std::string DescribeModel()
{
    const std::string vendor = FirstLine("/sys/class/dmi/id/sys_vendor");
    const std::string product = FirstLine("/sys/class/dmi/id/product_name");
    std::string model = Trim(vendor + " " + product);
    return model.empty() ? "Desktop" : model;
}

std::string DescribeSystem()
{
    std::string name;
    std::ifstream release("/etc/os-release");
    for (std::string line; std::getline(release, line);)
    {
        if (line.starts_with("PRETTY_NAME="))
        {
            // 12 is the length of "PRETTY_NAME=". The value may be quoted, in which case its first
            // and last characters are dropped.
            name = line.substr(12);
            if (name.size() >= 2 && name.front() == '"' && name.back() == '"')
            {
                name = name.substr(1, name.size() - 2);
            }
        }
    }
    utsname uts{};
    if (::uname(&uts) == 0)
    {
        const std::string kernel = fmt::format("{} {} {}", uts.sysname, uts.release, uts.machine);
        name = name.empty() ? kernel : name + "; " + kernel;
    }
    return name.empty() ? "Linux" : name;
}

// Starts `arguments` detached: a middle child forks the program and exits at once, so nothing is left for
// us to reap, and a close-on-exec pipe carries back the reason when the program could not be started.
bool Spawn(const std::vector<std::string>& arguments, std::string& error)
{
    // Built before the fork, because the child may not allocate memory. The pointers lead into
    // `arguments`, which outlives their use, and execvp needs the closing null.
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (const auto& argument : arguments)
    {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);

    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0)
    {
        error = fmt::format("cannot start {}: {}", arguments[0], std::strerror(errno));
        return false;
    }
    const pid_t middle = ::fork();
    if (middle < 0)
    {
        error = fmt::format("cannot start {}: {}", arguments[0], std::strerror(errno));
        ::close(report[0]);
        ::close(report[1]);
        return false;
    }
    if (middle == 0)
    {
        // Only async-signal-safe calls from here on: the parent may have threads.
        ::close(report[0]);
        const pid_t program = ::fork();
        if (program == 0)
        {
            ::setsid();
            // The test driver speaks on standard input and output; the handler must not touch them.
            const int null = ::open("/dev/null", O_RDWR);
            // dup2 makes copies without the close-on-exec flag, so 0 and 1 survive the exec while
            // `null` itself and the pipe are closed by it.
            if (null >= 0)
            {
                ::dup2(null, 0);
                ::dup2(null, 1);
            }
            ::execvp(argv[0], argv.data());
            // Reached only when execvp failed. errno is saved before write can change it and goes
            // through the pipe as a raw int.
            const int reason = errno;
            [[maybe_unused]] const auto written = ::write(report[1], &reason, sizeof reason);
            ::_exit(127);
        }
        if (program < 0)
        {
            const int reason = errno;
            [[maybe_unused]] const auto written = ::write(report[1], &reason, sizeof reason);
            ::_exit(1);
        }
        ::_exit(0);
    }
    ::close(report[1]);
    // The parent's own write end had to be closed first: while any copy is open, the read below
    // would never see the end of the pipe.
    int status = 0;
    while (::waitpid(middle, &status, 0) < 0 && errno == EINTR)
    {
    }
    int reason = 0;
    ssize_t got = 0;
    do
    {
        got = ::read(report[0], &reason, sizeof reason);
    } while (got < 0 && errno == EINTR);
    ::close(report[0]);
    // A whole int is the errno sent by a child. Zero bytes mean that the write ends closed without
    // a report, as a successful exec does.
    if (got == sizeof reason)
    {
        error = fmt::format("cannot start {}: {}", arguments[0], std::strerror(reason));
        return false;
    }
    // Covers a middle process that ended badly without sending a reason, for example one killed by
    // a signal.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    {
        error = fmt::format("cannot start {}", arguments[0]);
        return false;
    }
    return true;
}

} // namespace

Device::Device(DeviceSettings settings)
    : _settings(std::move(settings))
    , _model(DescribeModel())
    , _operatingSystem(DescribeSystem())
{
}

bool Device::OpenLink(std::string_view url, std::string& error)
{
    if (!AllowedScheme(url))
    {
        error = "only http, https, mailto and market links can be opened";
        return false;
    }
    if (std::any_of(url.begin(), url.end(), [](unsigned char c) { return c < 0x20 || c == 0x7f; }))
    {
        error = "a link with control characters is not opened";
        return false;
    }
    // The link travels as one argument and no shell parses the command, so characters such as & or
    // ; have no special meaning when it is started.
    std::vector<std::string> arguments{_settings.LinkOpener, std::string(url)};
    if (_settings.JournalLinks)
    {
        // The journal keeps the exact command that would have been run, and nothing is started.
        _openedLinks.push_back(std::move(arguments));
        return true;
    }
    return Spawn(arguments, error);
}

std::string Device::TimeZoneId() const
{
    return TimeZoneIdFrom(std::getenv("TZ"), "/etc/timezone", "/etc/localtime");
}

// The first source that answers wins: `tz`, then the text file, then the link target, then "UTC".
// A set `tz` settles it alone: ":Europe/Paris" loses its colon, an absolute path is cut to its
// zone or becomes "UTC", and other text is returned unchecked.
std::string Device::TimeZoneIdFrom(const char* tz, const std::filesystem::path& timezoneFile,
                                   const std::filesystem::path& localtimeLink)
{
    if (tz)
    {
        std::string zone = tz;
        if (zone.starts_with(':'))
        {
            zone.erase(0, 1);
        }
        if (zone.empty())
        {
            // An empty TZ means UTC to the C library.
            return "UTC";
        }
        if (zone.starts_with('/'))
        {
            const std::string fromPath = ZoneFromPath(zone);
            return fromPath.empty() ? "UTC" : fromPath;
        }
        return zone;
    }
    if (std::string zone = FirstLine(timezoneFile); !zone.empty())
    {
        return zone;
    }
    std::error_code failed;
    // This fails when the file is missing or is a plain copy instead of a link, and the answer is
    // then "UTC".
    const auto target = std::filesystem::read_symlink(localtimeLink, failed);
    if (!failed)
    {
        if (std::string zone = ZoneFromPath(target.string()); !zone.empty())
        {
            return zone;
        }
    }
    return "UTC";
}

LocalTime Device::Now() const
{
    // A clock set in `_clock` takes the place of the system's; both count seconds since the Unix
    // epoch.
    const std::int64_t seconds =
        _clock ? _clock()
               : std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
                     .count();
    return ToLocal(seconds);
}

LocalTime Device::ToLocal(std::int64_t unixSeconds)
{
    const std::time_t time = static_cast<std::time_t>(unixSeconds);
    std::tm local{};
    // localtime_r need not read TZ again by itself; a test that changes TZ relies on this.
    ::tzset();
    ::localtime_r(&time, &local);
    LocalTime result;
    result.UnixSeconds = unixSeconds;
    result.OffsetSeconds = local.tm_gmtoff;
    // tm counts years from 1900 and months from 0. Second 0 in a zone one hour east of UTC comes
    // out as year 1970, month 1, day 1, hour 1, with an offset of 3600 and weekday 4, as Sunday is
    // 0.
    result.Year = local.tm_year + 1900;
    result.Month = local.tm_mon + 1;
    result.Day = local.tm_mday;
    result.Hour = local.tm_hour;
    result.Minute = local.tm_min;
    result.Second = local.tm_sec;
    result.Weekday = local.tm_wday;
    return result;
}

} // namespace platform
