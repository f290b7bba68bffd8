// The consent region, the partner links and the data mails, on the bundled master data in a real database;
// links are recorded by the device instead of opened.
#include "services/GDPRService.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/DataFixtures.h"
#include "framework/LKApplication.h"
#include "platform/Fixtures.h"
#include "services/WordService.h"
#include "services/native/CommonNativePlugin.h"

using services::GDPRService;

namespace
{

class GDPRServiceTest : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(_env.StartGame()) << _env.AllErrors(); }

    void SetWords(const std::vector<std::pair<std::string, std::string>>& words)
    {
        auto rows = std::make_shared<std::vector<data::game::WordDTO>>();
        for (const auto& [keyword, text] : words)
        {
            rows->push_back({.Id = static_cast<int>(rows->size()) + 1, .Keyword = keyword, .Text = text});
        }
        data::DBModel::I().Game.Word.Cache = rows;
        services::WordService::I().RefreshCache();
    }

    // The link handed to the desktop last.
    std::string LastLink()
    {
        const auto& links = _env.Device().OpenedLinks();
        return links.empty() ? "" : links.back().back();
    }
    std::string OpenedFor(std::string_view subject, std::string_view body)
    {
        GDPRService::I().OpenMailer("help@example.com", subject, body);
        return LastLink();
    }

    platform_tests::EnvironmentScope _zone{"TZ", "Europe/Paris"};
    data_tests::DataEnvironment _env;
};

} // namespace

TEST_F(GDPRServiceTest, OnlyTheListedZoneIdsSpelledExactlyAreInTheRegion)
{
    EXPECT_TRUE(GDPRService::I().IsGDPRTimeZone()) << "decided at first use, in Paris";
    EXPECT_EQ(_env.CountLines("timeZoneName[Europe/Paris]"), 1);
    {
        // A change of zone counts from the next start.
        platform_tests::EnvironmentScope tokyo("TZ", "Asia/Tokyo");
        EXPECT_TRUE(GDPRService::I().IsGDPRTimeZone());
    }

    const std::pair<const char*, bool> zones[] = {
        {"Europe/London", true},
        {"Europe/Zurich", true},
        {"Atlantic/Canary", true},
        {"Asia/Nicosia", true},
        {"Europe/Moscow", false},
        {"Asia/Tokyo", false},
        {"UTC", false},
        {"europe/paris", false},
        {"Europe/Paris ", false},
        {"Europe/Belfast", false},
        {"Europe/Vienna", true},
    };
    for (const auto& [zone, inside] : zones)
    {
        platform_tests::EnvironmentScope scope("TZ", zone);
        GDPRService::I().InitIsGDPRTimeZone();
        EXPECT_EQ(GDPRService::I().IsGDPRTimeZone(), inside) << zone;
    }
}

TEST_F(GDPRServiceTest, TheMailIsAMailtoLinkWithTheSubjectAndTheFilledBodyEncoded)
{
    const platform::Device& device = framework::LKApplication::Device();
    const std::string model = GDPRService::EscapeDataString(device.Model());
    const std::string system = GDPRService::EscapeDataString(device.OperatingSystem());
    ASSERT_FALSE(device.Model().empty());

    // The model and then the system, both filled, the line break escaped.
    EXPECT_EQ(OpenedFor("Help", "{model} on {os_name}\nbye"),
              "mailto:help@example.com?subject=Help&body=" + model + "%20on%20" + system + "%0Abye");
    // Spaces and an ampersand in the subject stay inside the subject.
    EXPECT_EQ(OpenedFor("Tom & Jerry: a question", "x"),
              "mailto:help@example.com?subject=Tom%20%26%20Jerry%3A%20a%20question&body=x");
    EXPECT_EQ(OpenedFor("s", ""), "mailto:help@example.com?subject=s&body=");
    // No placeholder: only the encoding changes it. Unreserved characters pass; other bytes go as UTF-8.
    EXPECT_EQ(OpenedFor("s", "A-z_0.9~ é?#%+/"),
              "mailto:help@example.com?subject=s&body=A-z_0.9~%20%C3%A9%3F%23%25%2B%2F");
    // Every occurrence, and the version the app runs as.
    EXPECT_EQ(OpenedFor("s", "{app_version}/{app_version}"), "mailto:help@example.com?subject=s&body=1.0.0%2F1.0.0");
    // A desktop has no advertising id: the placeholder leaves nothing behind.
    EXPECT_EQ(OpenedFor("s", "[{idfa}]"), "mailto:help@example.com?subject=s&body=%5B%5D");
    EXPECT_EQ(_env.Errors().size(), 0u) << _env.AllErrors();
}

TEST_F(GDPRServiceTest, TheTwoMailsReadTheirWordsAndOpenWithWhatRemainsWhenOneIsMissing)
{
    GDPRService::I().OpenContactUsMailer();
    const std::string contact = LastLink();
    EXPECT_TRUE(contact.starts_with("mailto:support@tessary.example?subject=Tessary%3A%20a%20question&body="))
        << contact;
    EXPECT_NE(contact.find("1.0.0"), std::string::npos) << "the app version is filled in";
    EXPECT_EQ(contact.find("%7Bapp_version%7D"), std::string::npos);

    SetWords({{"delete_all_my_data_mail_adress", "privacy@example.com"},
              {"delete_all_my_data_mail_body", "Delete {model}"}});
    _env.ClearLines();
    GDPRService::I().OpenDeleteAllMyDataMailer();
    EXPECT_EQ(LastLink(), "mailto:privacy@example.com?subject=&body=Delete%20" +
                              GDPRService::EscapeDataString(framework::LKApplication::Device().Model()));
    EXPECT_EQ(_env.Errors().size(), 1u) << "the missing subject is reported";
}

TEST_F(GDPRServiceTest, PartnerLinksComeInTableOrder)
{
    auto rows = std::make_shared<std::vector<data::game::GdprPartnerLinkDTO>>();
    rows->push_back({.Id = 5, .Title = "Second partner", .Url = "https://b.example/privacy"});
    rows->push_back({.Id = 2, .Title = "First partner", .Url = "https://a.example/privacy"});
    data::DBModel::I().Game.GdprPartnerLink.Cache = rows;
    const auto links = GDPRService::I().GetGDPRPartnerLinks();
    ASSERT_EQ(links.size(), 2u);
    EXPECT_EQ(links[0].Title, "Second partner");
    EXPECT_EQ(links[1].Url, "https://a.example/privacy");
    // A later reload does not pull the rows from under a holder.
    data::DBModel::I().Game.GdprPartnerLink.Cache = std::make_shared<std::vector<data::game::GdprPartnerLinkDTO>>();
    EXPECT_EQ(links[1].Title, "First partner");
}

TEST_F(GDPRServiceTest, TheNativeBridgeAnswersFromTheDevice)
{
    EXPECT_EQ(services::CommonNativePlugin::GetTimeZoneNeme(), "Europe/Paris");
    EXPECT_EQ(services::CommonNativePlugin::GetAndroidADID(), "");
    EXPECT_EQ(GDPRService::I().GetIDFA(), "");
    EXPECT_EQ(&services::CommonNativePlugin::GetAndroidContext(), &framework::LKApplication::Device());
    EXPECT_EQ(&services::CommonNativePlugin::GetAndroidCurrentActivity(), &framework::LKApplication::Device());
}
