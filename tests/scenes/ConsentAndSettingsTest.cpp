// The consent popups and the settings through the real game: a first start in a consent time zone taps
// through the terms, then withdraws and gives consent again from the stage's settings, and the next start
// after a withdrawal waits on the data-sharing popup, whose only way out is sharing and Yes. The sound and
// vibration switches survive a restart; the settings' buttons follow the region.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/ui/Button.h"
#include "engine/ui/UiRect.h"
#include "framework/LKApplication.h"
#include "framework/managers/LKPopupManager.h"
#include "scenes/Taps.h"
#include "scenes/popups/ConfigPopup.h"
#include "scenes/popups/ConfirmationOfTermsPopup.h"
#include "scenes/popups/GDPRConfigPopup.h"
#include "scenes/popups/PartnerLinkCell.h"
#include "services/GDPRService.h"
#include "services/PlayerService.h"
#include "support/Driver.h"

using namespace screen_steps;

namespace
{
// The game on a data folder of the test's own; Quit lets another process open the folder.
struct Game
{
    explicit Game(const std::string& name)
        : Folder(std::filesystem::temp_directory_path() /
                 ("tessary-settings-" + name + "-" + std::to_string(::getpid())))
    {
        std::filesystem::remove_all(Folder);
        std::filesystem::create_directories(Folder);
        Driver = std::make_unique<testing_support::Driver>(std::vector<std::string>{
            "--data-dir", Folder.string(), "--size", "640x1136", "--policy-host", "https://policy.example"});
    }
    ~Game()
    {
        Quit();
        std::filesystem::remove_all(Folder);
    }
    void Quit() { Driver.reset(); }
    bool InScene(const std::string& name) const
    {
        engine::Scene* scene = engine::World::I().ActiveScene();
        return scene && scene->Name() == name;
    }
    // The stage header, with its settings button, arrives at stage 6.
    void ToStageWithHeader()
    {
        for (int stage = services::PlayerService::I().CurrentStageNum(); stage < 6; ++stage)
        {
            services::PlayerService::I().InCreaseCurrentStageNum();
        }
        engine::World::I().LoadScene("InGame");
        ASSERT_TRUE(RunUntil(*Driver, [this] { return HasControl(*Driver, "settingButton"); }));
    }
    int Errors() { return Driver->State().value("errors", -1); }

    std::filesystem::path Folder;
    std::unique_ptr<testing_support::Driver> Driver;
};

int PopupCount()
{
    return framework::LKPopupManager::I()->PopupCount();
}

size_t LinksOpened()
{
    return framework::LKApplication::Device().OpenedLinks().size();
}

class ConsentZone : public ::testing::Test
{
protected:
    void SetUp() override { ::setenv("TZ", "Europe/Berlin", 1); }
    void TearDown() override { ::unsetenv("TZ"); }
};
} // namespace

TEST_F(ConsentZone, AFirstStartTapsThroughTheTermsThenConsentIsWithdrawnAndGivenFromTheSettings)
{
    Game game("consent");
    testing_support::Driver& driver = *game.Driver;
    ASSERT_TRUE(driver.Started()) << driver.Error();
    ASSERT_TRUE(RunUntil(driver, [] { return Open<scenes::ConfirmationOfTermsPopup>() != nullptr; }));
    driver.Frames(30);
    services::PlayerService& player = services::PlayerService::I();

    // Yes is on screen but does nothing until the agreement is ticked, and follows the tick both ways.
    Tap(driver, "yesBtn");
    driver.Frames(30);
    EXPECT_NE(Open<scenes::ConfirmationOfTermsPopup>(), nullptr);
    EXPECT_FALSE(player.IsAgreeServiceTerms());
    Tap(driver, "agreeAllToggle");
    Tap(driver, "agreeAllToggle");
    EXPECT_FALSE(Open<scenes::ConfirmationOfTermsPopup>()->_yesBtn->Interactable);
    Tap(driver, "agreeAllToggle");
    EXPECT_TRUE(Open<scenes::ConfirmationOfTermsPopup>()->_yesBtn->Interactable);
    // A link opens once however fast it is tapped.
    const size_t before = LinksOpened();
    Tap(driver, "termsOfUseBtn");
    Tap(driver, "termsOfUseBtn");
    EXPECT_EQ(LinksOpened(), before + 1);
    Tap(driver, "yesBtn");
    EXPECT_TRUE(player.IsAgreeServiceTerms());
    ASSERT_TRUE(RunUntil(driver, [&game] { return game.InScene("InGame"); }));
    game.ToStageWithHeader();
    EXPECT_EQ(PopupCount(), 0);

    // Withdrawing: the stage's settings lead to the data-sharing popup, which closes with sharing off.
    Tap(driver, "settingButton");
    ASSERT_NE(Open<scenes::ConfigPopup>(), nullptr);
    Tap(driver, "dataSettingBtn");
    driver.Frames(30);
    EXPECT_EQ(Open<scenes::ConfigPopup>(), nullptr);
    ASSERT_NE(Open<scenes::GDPRConfigPopup>(), nullptr);
    EXPECT_EQ(PopupCount(), 1);
    EXPECT_EQ(engine::World::I().FindObjectsOfType<scenes::PartnerLinkCell>().size(), 4u);
    EXPECT_FALSE(Open<scenes::GDPRConfigPopup>()->_deleteAllMyDataBtn->Enabled());
    Tap(driver, "shareMyDataToggle");
    EXPECT_FALSE(player.IsShareMyData()) << "stored at once";
    EXPECT_FALSE(HasControl(driver, "yesBtn"));
    EXPECT_TRUE(Open<scenes::GDPRConfigPopup>()->_disableImageObject->ActiveSelf());
    EXPECT_TRUE(Open<scenes::GDPRConfigPopup>()->_deleteAllMyDataBtn->Enabled());
    Tap(driver, "closeBtn");
    driver.Frames(30);
    EXPECT_EQ(Open<scenes::GDPRConfigPopup>(), nullptr);
    EXPECT_EQ(PopupCount(), 0);
    EXPECT_FALSE(player.IsShareMyData());

    // Giving it again.
    Tap(driver, "settingButton");
    Tap(driver, "dataSettingBtn");
    driver.Frames(30);
    Tap(driver, "shareMyDataToggle");
    EXPECT_TRUE(player.IsShareMyData());
    Tap(driver, "yesBtn");
    driver.Frames(30);
    EXPECT_EQ(PopupCount(), 0);

    // The popup layer's setting panel takes the same way, hiding while its popups are open.
    framework::LKPopupManager& popups = *framework::LKPopupManager::I();
    framework::SettingPanel& panel = *popups._setting;
    popups.ShowSetting();
    ASSERT_TRUE(panel.Object().ActiveSelf());
    Tap(driver, "settingBtn");
    EXPECT_FALSE(panel.Object().ActiveSelf());
    Tap(driver, "dataSettingBtn");
    driver.Frames(30);
    EXPECT_EQ(Open<scenes::ConfigPopup>(), nullptr);
    ASSERT_NE(Open<scenes::GDPRConfigPopup>(), nullptr);
    EXPECT_FALSE(panel.Object().ActiveSelf()) << "leaving the settings for the data settings keeps it away";
    // Withdrawn once more, for the next start.
    Tap(driver, "shareMyDataToggle");
    Tap(driver, "closeBtn");
    driver.Frames(30);
    EXPECT_TRUE(panel.Object().ActiveSelf());
    EXPECT_EQ(PopupCount(), 0);
    EXPECT_EQ(game.Errors(), 0);
    game.Quit();

    // The next start waits on the data-sharing popup: no Yes and no close until sharing is on.
    const std::vector<nlohmann::json> answers = RunDriver(
        game.Folder,
        R"(frames 300\nstate\ntap closeBtn\ntap shareMyDataToggle\nstate\ntap yesBtn\nframes 60\nstate\nquit\n)",
        "TZ=Europe/Berlin ");
    ASSERT_EQ(answers.size(), 9u);
    const nlohmann::json& waiting = answers[1];
    EXPECT_TRUE(Lists(waiting, "scenes", "Loading")) << waiting.dump();
    EXPECT_FALSE(Lists(waiting, "controls", "yesBtn"));
    EXPECT_FALSE(Lists(waiting, "controls", "closeBtn"));
    EXPECT_TRUE(Lists(waiting, "controls", "shareMyDataToggle"));
    EXPECT_FALSE(answers[2].value("ok", true)) << "there is no close button to tap";
    EXPECT_TRUE(Lists(answers[4], "controls", "yesBtn"));
    EXPECT_TRUE(Lists(answers[7], "scenes", "InGame")) << answers[7].dump();
    EXPECT_EQ(answers[7].value("errors", -1), 0);
}

TEST(Settings, SoundAndVibrationSwitchedOffStayOffAfterARestart)
{
    Game game("restart");
    testing_support::Driver& driver = *game.Driver;
    ASSERT_TRUE(driver.Started()) << driver.Error();
    ASSERT_TRUE(RunUntil(driver, [&game] { return game.InScene("InGame"); }));
    game.ToStageWithHeader();
    services::PlayerService& player = services::PlayerService::I();

    Tap(driver, "settingButton");
    scenes::ConfigPopup* popup = Open<scenes::ConfigPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->_soundBtnMask->ActiveSelf());
    // Taps closer than 0.2 s count once; later ones switch again, the mask following each time.
    Tap(driver, "soundBtn");
    Tap(driver, "soundBtn");
    EXPECT_FALSE(player.Sound());
    EXPECT_TRUE(popup->_soundBtnMask->ActiveSelf());
    driver.Frames(15);
    Tap(driver, "soundBtn");
    EXPECT_TRUE(player.Sound());
    EXPECT_FALSE(popup->_soundBtnMask->ActiveSelf());
    driver.Frames(15);
    Tap(driver, "soundBtn");
    Tap(driver, "vibeBtn");
    EXPECT_FALSE(player.Sound());
    EXPECT_FALSE(player.Vibe());
    EXPECT_TRUE(popup->_vibeBtnMask->ActiveSelf());
    // The OFF of a switch leaves its icon and its name readable.
    driver.Frames(5);
    for (const engine::Button* button : {popup->_soundBtn.Get(), popup->_vibeBtn.Get()})
    {
        const engine::SceneObject* off = button->Object().Find("Off");
        ASSERT_NE(off, nullptr);
        const engine::UiBox word = off->GetComponent<engine::UiRect>()->ScreenBounds();
        for (const char* name : {"Icon", "Name"})
        {
            const engine::SceneObject* part = button->Object().Find(name);
            ASSERT_NE(part, nullptr) << name;
            const engine::UiBox box = part->GetComponent<engine::UiRect>()->ScreenBounds();
            const bool apart = word.Max.x <= box.Min.x || box.Max.x <= word.Min.x || word.Max.y <= box.Min.y ||
                               box.Max.y <= word.Min.y;
            EXPECT_TRUE(apart) << "OFF is drawn over the " << name << " of " << button->Object().Name();
        }
    }
    Tap(driver, "closeBtn");
    EXPECT_EQ(Open<scenes::ConfigPopup>(), nullptr) << "the settings close at once";
    driver.Frames(2);
    EXPECT_EQ(PopupCount(), 0);
    game.Quit();

    // Both masks say OFF when the settings open after a restart.
    const std::vector<nlohmann::json> answers =
        RunDriver(game.Folder, R"(frames 300\ntap settingButton\nstate\nquit\n)");
    ASSERT_EQ(answers.size(), 4u);
    const nlohmann::json& state = answers[2];
    int off = 0;
    for (const nlohmann::json& text : state.value("texts", nlohmann::json::array()))
    {
        off += text == "OFF" ? 1 : 0;
    }
    EXPECT_EQ(off, 2) << state.dump();
}

TEST(Settings, OutsideTheRegionTheSettingsOfferContactButNoDataSetting)
{
    Game game("region");
    testing_support::Driver& driver = *game.Driver;
    ASSERT_TRUE(driver.Started()) << driver.Error();
    ASSERT_TRUE(RunUntil(driver, [&game] { return game.InScene("InGame"); }));
    ASSERT_FALSE(services::GDPRService::I().IsGDPRTimeZone());
    game.ToStageWithHeader();

    Tap(driver, "settingButton");
    EXPECT_FALSE(HasControl(driver, "dataSettingBtn"));
    EXPECT_TRUE(HasControl(driver, "contactUsBtn"));
    EXPECT_EQ(PopupCount(), 1);
    // A second Show changes nothing.
    Open<scenes::ConfigPopup>()->Show();
    Tap(driver, "closeBtn");
    EXPECT_EQ(PopupCount(), 0);
}
