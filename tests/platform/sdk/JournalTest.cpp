/*
 * Checks the journal by what ends up on disk: services or a Journal write into a temporary folder,
 * and the tests read the files back as text or parsed JSON. Covered are the order and form of the
 * lines, the move to a second file when the size cap is passed, and the withholding of secrets.
 */
#include "platform/sdk/Journal.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/Fixtures.h"
#include "platform/sdk/Services.h"

using namespace platform::sdk;
using platform_tests::Slurp;
using platform_tests::TempFolder;

namespace
{

// A line break at the end of the file adds no empty entry, so the size of the result is the number
// of records.
std::vector<std::string> Lines(const std::filesystem::path& path)
{
    std::vector<std::string> lines;
    std::istringstream text(Slurp(path));
    for (std::string line; std::getline(text, line);)
    {
        lines.push_back(line);
    }
    return lines;
}

Services Desktop(const TempFolder& folder)
{
    DesktopServicesSettings settings;
    settings.Folder = folder.Path();
    settings.Rumble = false;
    return MakeDesktopServices(settings);
}

} // namespace

TEST(Journal, EachServiceCallIsOneJsonLineInOrder)
{
    TempFolder folder;
    auto services = Desktop(folder);
    services.Analytics->DesignEvent("DebugStart:0001");
    services.Attribution->Event("Stage_Clear_10");
    services.Notifications->RegisterChannel({"ear", "Tessary", "Tessary", 4});
    const int id =
        services.Notifications->Schedule({"ear", "Come back", "Your rack is waiting", "icon_small", 1, 3600});
    services.Haptics->Play(HapticKind::Medium);
    services.CrashReports->RecordException("テスト例外を送信");
    services.Notifications->CancelAll();

    const auto lines = Lines(folder / "journal.jsonl");
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[0], R"({"to":"analytics","call":"event","value":"DebugStart:0001"})");
    EXPECT_EQ(lines[1], R"({"to":"attribution","call":"event","value":"Stage_Clear_10"})");
    // Parsed instead of compared as text, because the id is only known at run time.
    const auto scheduled = nlohmann::json::parse(lines[3]);
    EXPECT_EQ(scheduled["to"], "notifications");
    EXPECT_EQ(scheduled["call"], "schedule");
    EXPECT_EQ(scheduled["id"], id);
    EXPECT_EQ(scheduled["fireAt"], 3600);
    EXPECT_EQ(lines[4], R"({"to":"haptics","call":"play","value":"medium"})");
    EXPECT_EQ(nlohmann::json::parse(lines[5])["value"], "テスト例外を送信");
    EXPECT_EQ(nlohmann::json::parse(lines[6])["call"], "cancelAll");
}

TEST(Journal, PassingTheCapMovesTheFileAsideWithoutLosingALine)
{
    TempFolder folder;
    const std::size_t cap = 1000;
    {
        Journal journal(folder.Path(), cap);
        // A line takes about 45 bytes, so 40 lines pass the cap of 1000 once, after some 22 lines,
        // and leave a partly filled file for the reopened journal.
        for (int i = 0; i < 40; ++i)
        {
            journal.WriteValue("analytics", "event", i);
        }
    }
    // A journal opened again goes on from the size the file has.
    Journal journal(folder.Path(), cap);
    for (int i = 40; i < 100; ++i)
    {
        journal.WriteValue("analytics", "event", i);
    }

    EXPECT_LE(std::filesystem::file_size(journal.Path()), cap);
    EXPECT_LE(std::filesystem::file_size(journal.RotatedPath()), cap);
    // The rotated file holds the older lines, so it is read first. A later rotation replaces an
    // earlier one, so the numbers need not start at 0.
    std::vector<int> seen;
    for (const auto& path : {journal.RotatedPath(), journal.Path()})
    {
        for (const auto& line : Lines(path))
        {
            seen.push_back(nlohmann::json::parse(line)["value"].get<int>());
        }
    }
    // The newest lines, unbroken, up to the last one written.
    ASSERT_GT(seen.size(), 20u);
    EXPECT_EQ(seen.back(), 99);
    for (std::size_t i = 1; i < seen.size(); ++i)
    {
        // A line lost in the move would show as a gap between the two files.
        EXPECT_EQ(seen[i], seen[i - 1] + 1);
    }
}

TEST(Journal, NoKeyOrSecretIsEverWritten)
{
    TempFolder folder;
    auto services = Desktop(folder);
    services.Ads->Start("sdk-5ec2e7-ads", {});
    services.Attribution->Connect("api-5ec2e7-attribution");
    // Appends to the same file as the services above, so one search for the marker shared by the
    // secrets covers both routes.
    Journal journal(folder.Path());
    journal.Write(
        "ads", "start",
        {{"sdkKey", "5ec2e7-a"}, {"apiToken", "5ec2e7-b"}, {"Password", "5ec2e7-c"}, {"clientSecret", "5ec2e7-d"}});

    const std::string text = Slurp(journal.Path());
    EXPECT_EQ(text.find("5ec2e7"), std::string::npos) << text;
    // The record must still tell that a key was given, just not which.
    EXPECT_NE(text.find(R"("hasKey":true)"), std::string::npos);
    EXPECT_NE(text.find(R"x("sdkKey":"(withheld)")x"), std::string::npos);
}
