// The boot in the real game, through the driver: a first start on a fresh data folder up to the load of
// "InGame", a second boot after a reboot, and the popups that end a boot that cannot go on.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "data/models/DBModel.h"
#include "engine/Engine.h"
#include "engine/motion/Tweens.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Time.h"
#include "framework/Global.h"
#include "framework/LKApplication.h"
#include "framework/managers/LKAudioManager.h"
#include "framework/managers/LKVibrateManager.h"
#include "scenes/BootFixture.h"
#include "scenes/boot/LKGameManager.h"
#include "scenes/boot/OfflinePopupBehaviour.h"
#include "scenes/boot/ShortAccessors.h"
#include "services/AnalyticsService.h"
#include "services/GDPRService.h"
#include "services/ParameterService.h"
#include "services/PlayerService.h"
#include "services/SkinService.h"

using boot_tests::Boot;
using framework::GlobalWord;
using framework::LKAudioManager;
using scenes::boot::LKGameManager;
using scenes::boot::LM;

namespace
{
std::vector<std::string> ControlNames(testing_support::Driver& driver)
{
    std::vector<std::string> names;
    for (const testing_support::Driver::Control& control : driver.Controls())
    {
        names.push_back(control.Name);
    }
    return names;
}

bool Has(const std::vector<std::string>& names, const std::string& name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

// A first start in another process, so that the folder holds a save with the master data stored.
void StartedBefore(const std::filesystem::path& folder)
{
    const char* bin = std::getenv("TESSARY_BIN");
    const std::string command = "printf 'frames 60\\nquit\\n' | " + std::string(bin ? bin : "build/bin") +
                                "/tessary-driver --data-dir '" + folder.string() + "' --size 64x64 >/dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
}

// Sets a master parameter and stores it, so that the next master load reads it.
void StoreParameter(std::string_view keyword, float number)
{
    auto& table = data::DBModel::I().Game.Parameter;
    auto rows = std::make_shared<std::vector<data::game::ParameterDTO>>(table.Values());
    for (data::game::ParameterDTO& row : *rows)
    {
        if (row.Keyword == keyword)
        {
            row.Number = number;
        }
    }
    table.Cache = rows;
    ASSERT_TRUE(table.SaveAll());
}
} // namespace

TEST(Boot, AFirstStartSetsEverythingUpAndHandsOverToTheGame)
{
    Boot boot("first");
    ASSERT_TRUE(boot.Driver().Started()) << boot.Driver().Error();
    boot.RunBoot();
    ASSERT_TRUE(boot.HandedOver());
    boot.ExpectHandedOver();

    LKGameManager* manager = LM::I();
    ASSERT_NE(manager, nullptr);
    EXPECT_TRUE(manager->IsSetting());
    EXPECT_TRUE(manager->IsInitialized());
    EXPECT_TRUE(manager->HasMasterCashe());
    EXPECT_FALSE(manager->IsReboot());
    EXPECT_EQ(engine::Time::TargetFrameRate(), 60);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_EQ(engine::Tweens::PlayOnCreateMode(), engine::PlayOnCreate::SingleTweens);

    // The first skin (default_skin_id) owned and chosen, the first item, one app start.
    services::PlayerService& player = services::PlayerService::I();
    EXPECT_EQ(services::SkinService::I().CountAcquiredSkins(), 1);
    EXPECT_TRUE(services::SkinService::I().IsAcquired(1));
    EXPECT_EQ(player.PlayerSkinId(), 1);
    EXPECT_TRUE(player.HasGotFirstAddContainerItem());
    EXPECT_EQ(services::AnalyticsService::I().AppStartCount(), 1);
    EXPECT_EQ(boot.Journal("attribution", "connect").size(), 1u);
    EXPECT_EQ(boot.Journal("notifications", "cancelAll").size(), 1u);

    // Sound and vibration read their switches from the master data.
    ASSERT_NE(LKAudioManager::I(), nullptr);
    EXPECT_TRUE(LKAudioManager::I()->EnablePieceContainerClearSe());
    ASSERT_NE(framework::LKVibrateManager::I(), nullptr);
    EXPECT_TRUE(framework::LKVibrateManager::I()->IsEnabled());

    // Online at the end of the load: the watchdog stays on. Nothing is open and nothing quit.
    ASSERT_NE(scenes::boot::OfflinePopupBehaviour::I(), nullptr);
    EXPECT_TRUE(scenes::boot::OfflinePopupBehaviour::I()->PopupEnabled());
    EXPECT_EQ(Boot::PopupCount(), 0);
    EXPECT_FALSE(boot.Driver().QuitRequested());
}

TEST(Boot, AfterARebootTheSurvivingManagersLoadAndSetUpAgain)
{
    Boot boot("reboot");
    ASSERT_TRUE(boot.Driver().Started()) << boot.Driver().Error();
    boot.RunBoot();
    ASSERT_TRUE(boot.HandedOver());
    LKGameManager* manager = LM::I();
    LKAudioManager* audio = LKAudioManager::I();
    ASSERT_NE(manager, nullptr);
    ASSERT_NE(audio, nullptr);
    ASSERT_TRUE(audio->EnablePieceContainerClearSe());
    StoreParameter("enable_piece_container_clear_se", 0);

    manager->Reboot();
    EXPECT_FALSE(manager->IsInitialized());
    EXPECT_FALSE(manager->HasMasterCashe());
    EXPECT_TRUE(manager->IsReboot());
    EXPECT_TRUE(manager->IsSetting());
    boot.ClearLines();
    engine::World::I().LoadScene("Loading");
    boot.Driver().Frames(1);
    ASSERT_FALSE(boot.HandedOver());
    boot.RunBoot();
    ASSERT_TRUE(boot.HandedOver());
    boot.ExpectHandedOver();

    // The boot scene's new copies removed themselves; the first ones hold the reloaded data.
    EXPECT_EQ(engine::World::I().FindObjectsOfType<LKGameManager>().size(), 1u);
    EXPECT_EQ(engine::World::I().FindObjectsOfType<LKAudioManager>().size(), 1u);
    EXPECT_EQ(engine::World::I().FindObjectsOfType<framework::LKPopupManager>().size(), 1u);
    EXPECT_EQ(LM::I(), manager);
    EXPECT_EQ(LKAudioManager::I(), audio);
    EXPECT_TRUE(manager->IsInitialized());
    EXPECT_FALSE(manager->IsReboot());
    EXPECT_FALSE(audio->EnablePieceContainerClearSe()) << "the surviving audio manager was not set up again";
    EXPECT_EQ(services::AnalyticsService::I().AppStartCount(), 2);
    EXPECT_EQ(services::SkinService::I().CountAcquiredSkins(), 1);
}

TEST(Boot, InAConsentTimeZoneTheBootWaitsOnTheTerms)
{
    ::setenv("TZ", "Europe/Berlin", 1);
    Boot boot("consent");
    ASSERT_TRUE(boot.Driver().Started()) << boot.Driver().Error();
    boot.RunBoot();
    ::unsetenv("TZ");
    ASSERT_TRUE(services::GDPRService::I().IsGDPRTimeZone());
    EXPECT_FALSE(services::PlayerService::I().IsAgreeServiceTerms());
    EXPECT_FALSE(boot.HandedOver());
    EXPECT_EQ(Boot::PopupCount(), 1);
    // Nothing is loading while the game waits for the answer, and the screen does not say so.
    const nlohmann::json texts = boot.Driver().State()["texts"];
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "Loading..."), 0);
}

TEST(Boot, OfflineAtTheEndOfTheLoadTheWatchdogStaysSilentForTheRun)
{
    // Once stored, the master data need no network.
    Boot boot("offline", {}, StartedBefore);
    ASSERT_TRUE(boot.Driver().Started()) << boot.Driver().Error();
    boot.Driver().Execute("network off");
    boot.RunBoot();
    ASSERT_TRUE(boot.HandedOver());
    scenes::boot::OfflinePopupBehaviour* watchdog = scenes::boot::OfflinePopupBehaviour::I();
    ASSERT_NE(watchdog, nullptr);
    EXPECT_FALSE(watchdog->PopupEnabled());
    watchdog->ShowPopupWhileNetworkUnreachable();
    boot.Driver().Frames(5);
    EXPECT_EQ(Boot::PopupCount(), 0);
}

TEST(Boot, TheWatchdogKeepsItsPopupOpenWhileOfflineAndYesChecksAgain)
{
    Boot boot("watchdog");
    ASSERT_TRUE(boot.Driver().Started()) << boot.Driver().Error();
    boot.RunBoot();
    ASSERT_TRUE(boot.HandedOver());
    scenes::boot::OfflinePopupBehaviour* watchdog = scenes::boot::OfflinePopupBehaviour::I();
    ASSERT_NE(watchdog, nullptr);

    boot.Driver().Execute("network off");
    watchdog->ShowPopupWhileNetworkUnreachable();
    watchdog->ShowPopupWhileNetworkUnreachable();
    boot.Driver().Frames(30);
    EXPECT_EQ(Boot::PopupCount(), 1) << "a second check opens no second popup";
    framework::CommonPopup* first = watchdog->OfflinePopup();
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(Has(ControlNames(boot.Driver()), "closeBtn"));

    // Still offline: Yes brings a new one at once.
    ASSERT_EQ(boot.Driver().Execute("tap yesBtn")["ok"], true);
    boot.Driver().Frames(30);
    EXPECT_EQ(Boot::PopupCount(), 1);
    ASSERT_NE(watchdog->OfflinePopup(), nullptr);
    EXPECT_NE(watchdog->OfflinePopup(), first);

    // Online: Yes closes it for good.
    boot.Driver().Execute("network on");
    ASSERT_EQ(boot.Driver().Execute("tap yesBtn")["ok"], true);
    boot.Driver().Frames(30);
    EXPECT_EQ(Boot::PopupCount(), 0);
    EXPECT_EQ(watchdog->OfflinePopup(), nullptr);

    // Offline again; switching it off closes the popup, and later checks open none.
    boot.Driver().Execute("network off");
    watchdog->ShowPopupWhileNetworkUnreachable();
    watchdog->DisableIfNetworkUnreachable();
    boot.Driver().Frames(30);
    EXPECT_EQ(Boot::PopupCount(), 0);
    watchdog->ShowPopupWhileNetworkUnreachable();
    boot.Driver().Frames(5);
    EXPECT_EQ(Boot::PopupCount(), 0);
    EXPECT_FALSE(boot.Driver().QuitRequested());
}

// A boot that cannot go on stops on one popup that says why, with Yes and no way to close it otherwise.
struct Stop
{
    std::string Name;
    std::vector<std::string> Arguments;
    std::function<void(const std::filesystem::path&)> Prepare;
    std::string_view Title;
    std::string_view Description;
    // Yes quits; otherwise it opens the store and the popup stays.
    bool YesQuits;
};

void PrintTo(const Stop& stop, std::ostream* out)
{
    *out << stop.Name;
}

class BootStops : public testing::TestWithParam<Stop>
{
};

TEST_P(BootStops, OnAPopupThatSaysWhyAndAnswersYesOnly)
{
    const Stop& stop = GetParam();
    Boot boot(stop.Name, stop.Arguments, stop.Prepare);
    ASSERT_TRUE(boot.Driver().Started()) << boot.Driver().Error();
    boot.RunBoot(300);
    EXPECT_FALSE(boot.HandedOver());
    EXPECT_NE(engine::World::I().FindScene("Loading"), nullptr);
    EXPECT_EQ(Boot::PopupCount(), 1);
    const nlohmann::json texts = boot.Driver().State()["texts"];
    EXPECT_NE(std::find(texts.begin(), texts.end(), std::string(stop.Title)), texts.end()) << texts;
    EXPECT_NE(std::find(texts.begin(), texts.end(), std::string(stop.Description)), texts.end()) << texts;
    const std::vector<std::string> controls = ControlNames(boot.Driver());
    EXPECT_TRUE(Has(controls, "yesBtn"));
    EXPECT_FALSE(Has(controls, "closeBtn"));
    if (const char* folder = std::getenv("TESSARY_BOOT_PNG"))
    {
        boot.Driver().Execute("screenshot " + std::string(folder) + "/" + stop.Name + ".png");
    }

    ASSERT_EQ(boot.Driver().Execute("tap yesBtn")["ok"], true);
    boot.Driver().Frames(30);
    EXPECT_EQ(boot.Driver().QuitRequested(), stop.YesQuits);
    if (!stop.YesQuits)
    {
        // The store once, however often Yes is pressed; the game does not start.
        boot.Driver().Execute("tap yesBtn");
        boot.Driver().Frames(30);
        const auto& links = framework::LKApplication::Device().OpenedLinks();
        ASSERT_EQ(links.size(), 1u);
        EXPECT_EQ(links.front().back(), "market://details?id=app.tessary");
        EXPECT_EQ(Boot::PopupCount(), 1);
        EXPECT_FALSE(boot.HandedOver());
    }
}

INSTANTIATE_TEST_SUITE_P(Boot, BootStops,
                         testing::Values(Stop{"unreadable",
                                              {},
                                              [](const std::filesystem::path& folder)
                                              {
                                                  // Not a database at all: the save is left as it is.
                                                  std::ofstream(folder / "tmp.png", std::ios::binary)
                                                      << std::string(8192, '\x5a');
                                              },
                                              GlobalWord::FailDownloadMasterdataTitle,
                                              GlobalWord::SaveUnreadableDesc,
                                              true},
                                         // Nothing answers at the master address.
                                         Stop{"master",
                                              {"--master-url", "http://127.0.0.1:9/exec"},
                                              nullptr,
                                              GlobalWord::FailDownloadMasterdataTitle,
                                              GlobalWord::FailDownloadMasterdataWord,
                                              true},
                                         Stop{"update",
                                              {"--app-version", "0.9.0"},
                                              nullptr,
                                              GlobalWord::ForceUpdateTitle,
                                              GlobalWord::ForceUpdateDesc,
                                              false}),
                         [](const testing::TestParamInfo<Stop>& info) { return info.param.Name; });
