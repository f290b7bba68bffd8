// The home screen through the real game: reached from the stage's home button, it shows the level and
// leads back to the normal stage once, however often start is pressed; opened without the boot it hands
// over to "Loading" and does nothing more.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "engine/render/RenderSystem.h"
#include "engine/ui/Pointer.h"
#include "scenes/BootFixture.h"
#include "scenes/Taps.h"
#include "scenes/home/HomeSceneRootView.h"
#include "scenes/popups/ConfigPopup.h"
#include "scenes/popups/GDPRConfigPopup.h"
#include "services/PlayerService.h"
#include "services/SkinService.h"

using boot_tests::Boot;
using namespace screen_steps;

namespace
{
bool InScene(const std::string& name)
{
    engine::Scene* scene = engine::World::I().ActiveScene();
    return scene && scene->Name() == name;
}
} // namespace

TEST(Home, FromTheStageAndBackOnceWithTheLevelShownAndTheSpecialStageLeft)
{
    Boot boot("home");
    testing_support::Driver& driver = boot.Driver();
    ASSERT_TRUE(driver.Started()) << driver.Error();
    boot.RunBoot(600);
    ASSERT_TRUE(boot.HandedOver());
    services::PlayerService& player = services::PlayerService::I();
    for (int i = 1; i < 12; ++i)
    {
        player.InCreaseCurrentStageNum();
    }
    // The header with its home button arrives at stage 6.
    engine::World::I().LoadScene("InGame");
    ASSERT_TRUE(RunUntil(driver, [&driver] { return HasControl(driver, "HomeButton"); }));
    player.SetSpecialLevelFlag(true);

    Tap(driver, "HomeButton");
    ASSERT_TRUE(RunUntil(driver, [] { return InScene("Home"); }));
    driver.Frames(2);
    auto* view = Open<scenes::HomeSceneRootView>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->_level->Text(), "Level 12");
    EXPECT_EQ(view->_levelAdv->Text(), "Level 12");
    EXPECT_FALSE(player.IsSpecialLevel());
    EXPECT_FALSE(view->_titleAnimation->Enabled()) << "nothing asks for the title animation";

    // The settings open over the home screen too, and close with it.
    Tap(driver, "setting");
    ASSERT_NE(Open<scenes::ConfigPopup>(), nullptr);
    EXPECT_EQ(Boot::PopupCount(), 1);

    // Two presses before the load lands load the game once.
    int loads = 0;
    engine::World::I().SceneLoaded().connect([&loads](engine::Scene&) { ++loads; });
    const engine::PointerInfo pointer{};
    view->_startButton->OnPointerClick(pointer);
    view->_startButtonAdv->OnPointerClick(pointer);
    ASSERT_TRUE(RunUntil(driver, [] { return InScene("InGame"); }));
    driver.Frames(30);
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(Open<scenes::ConfigPopup>(), nullptr);
    EXPECT_EQ(Boot::PopupCount(), 0);
    EXPECT_TRUE(boot.Errors().empty()) << boot.Errors().front();
}

// The showcase wears the player's skin: the same skin draws the same picture, another skin another one.
TEST(Home, TheShowcaseShowsThePiecesInTheSkinThePlayerWears)
{
    Boot boot("home-skin");
    testing_support::Driver& driver = boot.Driver();
    ASSERT_TRUE(driver.Started()) << driver.Error();
    boot.RunBoot(600);
    ASSERT_TRUE(boot.HandedOver());
    services::SkinService::I().CreatePlayerSkin(3, true);
    services::PlayerService& player = services::PlayerService::I();
    driver.SetDrawing(true);
    const auto picture = [&driver](int skin)
    {
        services::PlayerService::I().SetPlayerSkinId(skin);
        engine::World::I().LoadScene("Home");
        EXPECT_TRUE(RunUntil(driver, [] { return InScene("Home"); }));
        // The pieces hop in turn and then all rest for a moment: the picture is taken then.
        driver.Frames(96);
        return engine::RenderSystem::ReadPixels();
    };
    const std::vector<uint8_t> first = picture(1);
    const std::vector<uint8_t> again = picture(1);
    const std::vector<uint8_t> block = picture(3);
    ASSERT_EQ(first.size(), block.size());
    ASSERT_EQ(first.size(), again.size());
    const auto changed = [&first](const std::vector<uint8_t>& other)
    {
        size_t count = 0;
        for (size_t i = 0; i < first.size(); i += 4)
        {
            count += std::abs(int(first[i]) - int(other[i])) > 24 ? 1 : 0;
        }
        return count;
    };
    const size_t drift = changed(again);
    EXPECT_GT(changed(block), 3 * drift + first.size() / 4 / 100) << "the block skin looks like the first one";
    EXPECT_EQ(player.PlayerSkinId(), 3);
    EXPECT_TRUE(boot.Errors().empty()) << boot.Errors().front();
}

TEST(Home, OpenedWithoutTheBootItHandsOverToLoadingAndTouchesNothing)
{
    Boot boot("home-direct", {"--scene", "Home"});
    testing_support::Driver& driver = boot.Driver();
    ASSERT_TRUE(driver.Started()) << driver.Error();
    boot.RunBoot(600);
    ASSERT_TRUE(boot.HandedOver());
    boot.ExpectHandedOver();
}
