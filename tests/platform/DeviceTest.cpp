/*
 * Checks which links Device agrees to open, how it hands them to the opener program, and how it
 * works out the time zone and the wall clock. The link tests either read the recorded argument
 * lists from OpenedLinks or start a small script that writes down what it received. The time tests
 * set TZ through EnvironmentScope, since both the zone id and the local time conversion depend on
 * it, and the old value returns when the scope ends.
 */
#include "platform/Device.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "platform/Fixtures.h"

using platform::Device;
using platform::DeviceSettings;
using platform_tests::EnvironmentScope;
using platform_tests::Slurp;
using platform_tests::Spill;
using platform_tests::TempFolder;

namespace
{

DeviceSettings Journalled()
{
    DeviceSettings settings;
    settings.JournalLinks = true;
    return settings;
}

} // namespace

TEST(Device, OnlyWebMailAndStoreLinksAreOpened)
{
    Device device(Journalled());
    std::string error;
    // Covers schemes outside the accepted ones, mixed case, an empty link, one that looks like a
    // command option, a missing or empty scheme, and control characters inside an otherwise good
    // https link.
    for (const std::string refused :
         {"file:///etc/passwd", "javascript:alert(1)", "JavaScript:alert(1)", "data:text/html,x", "", "-x",
          "example.com", ":x", "https://a\nb", "https://a\x7f"})
    {
        // Cleared so that the message from the previous link can't satisfy the check below.
        error.clear();
        EXPECT_FALSE(device.OpenLink(refused, error)) << refused;
        EXPECT_FALSE(error.empty()) << refused;
    }
    EXPECT_TRUE(device.OpenedLinks().empty());
    for (const std::string accepted :
         {"https://example.com/pvx/terms.html", "HTTP://example.com",
          "mailto:help@example.com?subject=Hi%20there&body=", "market://details?id=com.example.tessary"})
    {
        EXPECT_TRUE(device.OpenLink(accepted, error)) << accepted << ": " << error;
    }
    EXPECT_EQ(device.OpenedLinks().size(), 4u);
}

TEST(Device, ALinkIsOneArgumentWhateverItHolds)
{
    Device device(Journalled());
    const std::string link = "https://example.com/?q=a;rm -rf ~&x=$(id)|`id` > /tmp/x 'quoted' \"double\"";
    std::string error;
    ASSERT_TRUE(device.OpenLink(link, error)) << error;
    // The expected list has exactly two elements: spaces, quotes and semicolons neither split the
    // link nor get escaped.
    EXPECT_EQ(device.OpenedLinks().back(), (std::vector<std::string>{"xdg-open", link}));
}

TEST(Device, TheOpenerIsStartedWithoutAShell)
{
    TempFolder folder;
    const auto opener = folder / "opener";
    const auto seen = folder / "seen";
    // The script writes the argument count and the first argument to a .part file and then renames
    // it, so the polling loop below can't find a half-written result.
    Spill(opener, "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > '" + seen.string() + ".part' && mv '" + seen.string() +
                      ".part' '" + seen.string() + "'\n");
    ASSERT_EQ(::chmod(opener.c_str(), 0700), 0);
    DeviceSettings settings;
    settings.LinkOpener = opener.string();
    Device device(settings);

    // If a shell read this link, the semicolon would end the command and touch would create the
    // file that the last check looks for.
    const std::string link = "https://example.com/?a=1;touch " + (folder / "pwned").string() + "&b=$(id)";
    std::string error;
    ASSERT_TRUE(device.OpenLink(link, error)) << error;
    // The script may still be running when OpenLink returns, so the test waits for its output, at
    // most ten seconds.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!std::filesystem::exists(seen) && std::chrono::steady_clock::now() < deadline)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(Slurp(seen), "1\n" + link + "\n");
    EXPECT_FALSE(std::filesystem::exists(folder / "pwned"));

    DeviceSettings missing;
    missing.LinkOpener = (folder / "no-such-opener").string();
    Device broken(missing);
    EXPECT_FALSE(broken.OpenLink("https://example.com", error));
    EXPECT_NE(error.find("no-such-opener"), std::string::npos) << error;
}

TEST(Device, TheTimeZoneIdComesFromTzThenTheSystemFiles)
{
    TempFolder folder;
    const auto file = folder / "timezone";
    const auto link = folder / "localtime";
    const auto none = folder / "none";

    // Neither file exists yet, so these answers rest on the first argument alone. A leading colon
    // and the zoneinfo folder are stripped, and an empty value means UTC.
    EXPECT_EQ(Device::TimeZoneIdFrom("Europe/Paris", file, link), "Europe/Paris");
    EXPECT_EQ(Device::TimeZoneIdFrom(":Europe/London", file, link), "Europe/London");
    EXPECT_EQ(Device::TimeZoneIdFrom("/usr/share/zoneinfo/Asia/Tokyo", file, link), "Asia/Tokyo");
    EXPECT_EQ(Device::TimeZoneIdFrom("", file, link), "UTC");

    Spill(file, "Europe/Zurich\n");
    std::filesystem::create_symlink("/usr/share/zoneinfo/posix/Europe/Moscow", link);
    // A null first argument stands for an unset TZ. The text file wins over the symlink, and the
    // link's target loses its posix/ part as well as the zoneinfo folder.
    EXPECT_EQ(Device::TimeZoneIdFrom(nullptr, file, link), "Europe/Zurich");
    EXPECT_EQ(Device::TimeZoneIdFrom(nullptr, none, link), "Europe/Moscow");
    EXPECT_EQ(Device::TimeZoneIdFrom(nullptr, none, none), "UTC");

    EnvironmentScope zone("TZ", "Atlantic/Azores");
    EXPECT_EQ(Device(DeviceSettings{}).TimeZoneId(), "Atlantic/Azores");
}

TEST(Device, TheWallClockFollowsTheZoneAndCanBeFaked)
{
    // POSIX zone strings count hours west of Greenwich, so JST-9 is nine hours ahead of UTC.
    EnvironmentScope zone("TZ", "JST-9");
    const auto epoch = Device::ToLocal(0);
    EXPECT_EQ(epoch.OffsetSeconds, 9 * 3600);
    EXPECT_EQ(epoch.WallSeconds(), 9 * 3600);
    EXPECT_EQ(epoch.Year, 1970);
    EXPECT_EQ(epoch.Month, 1);
    EXPECT_EQ(epoch.Day, 1);
    EXPECT_EQ(epoch.Hour, 9);
    // 1 January 1970 was a Thursday, which is 4 when Sunday is 0.
    EXPECT_EQ(epoch.Weekday, 4);

    {
        // Summer time shifts the wall clock, and so the game clock, by an hour.
        EnvironmentScope central("TZ", "CET-1CEST,M3.5.0,M10.5.0/3");
        const auto summer = Device::ToLocal(1719792000); // 2024-07-01 00:00 UTC
        EXPECT_EQ(summer.OffsetSeconds, 7200);
        EXPECT_EQ(summer.Hour, 2);
        EXPECT_EQ(Device::ToLocal(1704067200).OffsetSeconds, 3600); // 2024-01-01
    }

    // The inner scope has ended, so TZ is JST-9 again and the later sum is 1700000061 + 32400 =
    // 1700032461.
    Device device(DeviceSettings{});
    std::int64_t now = 1700000000;
    device.SetClock([&] { return now; });
    EXPECT_EQ(device.Now().UnixSeconds, 1700000000);
    now += 61;
    EXPECT_EQ(device.Now().WallSeconds(), 1700000061 + 9 * 3600);
    // An empty function brings back the real clock, which is well past the faked time.
    device.SetClock({});
    EXPECT_GT(device.Now().UnixSeconds, 1700000000);
}
