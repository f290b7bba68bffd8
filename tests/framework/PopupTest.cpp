// The popup layer in the real game, tapped through the driver, on a stage of its own: the boot scene would
// hand over to the game, and its popups would close with it.
#include <gtest/gtest.h>

#include <filesystem>

#include "content/Popups.h"
#include "engine/scene/World.h"
#include "framework/managers/LKPopupManager.h"
#include "framework/popups/BasePopup.h"
#include "support/Driver.h"
#include "support/ScratchFolder.h"

using framework::CommonPopup;
using framework::LKPopupManager;
using framework::Popup;

namespace
{
constexpr const char* Stage = "PopupStage";

// The popup layer alone, in a scene of its own.
std::vector<std::string> Arguments(const std::string& name)
{
    engine::World::I().RegisterScene(Stage, [](engine::Scene&) { content::MakePopupLayer(); });
    // Removed when the test's process ends.
    static const testing_support::ScratchFolder scratch("popup");
    const auto folder = scratch / name;
    return {"--data-dir", folder.string(), "--size", "640x1136", "--scene", Stage};
}

CommonPopup* Open(const std::string& title)
{
    CommonPopup* popup = LKPopupManager::I()->Create<CommonPopup>(Popup::Common);
    if (popup)
    {
        popup->Init(title, "A line of text.");
        popup->Show();
    }
    return popup;
}
} // namespace

TEST(Popups, CountFollowsThePopupsAliveAndEachButtonActsOnce)
{
    testing_support::Driver driver(Arguments("count"));
    ASSERT_TRUE(driver.Started()) << driver.Error();
    ASSERT_NE(LKPopupManager::I(), nullptr);
    int yes = 0;
    int closed = 0;
    CommonPopup* first = Open("First");
    ASSERT_NE(first, nullptr);
    first->YesEvent = [&] { ++yes; };
    first->CloseEvent = [&, popup = first]
    {
        ++closed;
        popup->Hide();
    };
    CommonPopup* second = Open("Second");
    ASSERT_NE(second, nullptr);
    driver.Frames(30);
    EXPECT_EQ(LKPopupManager::I()->PopupCount(), 2);
    if (const char* picture = std::getenv("TESSARY_POPUP_PNG"))
    {
        driver.Execute(std::string("screenshot ") + picture);
    }

    second->Hide();
    driver.Frames(30);
    EXPECT_EQ(LKPopupManager::I()->PopupCount(), 1);
    // The first replaced Yes: it stays open, and Yes acts once only.
    driver.Execute("tap yesBtn");
    driver.Execute("tap yesBtn");
    driver.Frames(30);
    EXPECT_EQ(yes, 1);
    EXPECT_EQ(LKPopupManager::I()->PopupCount(), 1);
    EXPECT_EQ(driver.Execute("tap closeBtn")["ok"], true);
    driver.Frames(30);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(LKPopupManager::I()->PopupCount(), 0);
    EXPECT_EQ(driver.State()["errors"], 0);
}

TEST(Popups, OnHideComesAfterTheCallbackWhileThePopupIsStillCounted)
{
    testing_support::Driver driver(Arguments("hide"));
    ASSERT_TRUE(driver.Started()) << driver.Error();
    CommonPopup* popup = Open("Bye");
    ASSERT_NE(popup, nullptr);
    std::vector<std::string> order;
    int countSeen = -1;
    popup->OnHide().Subscribe(*LKPopupManager::I(),
                              [&]
                              {
                                  order.emplace_back("hidden");
                                  if (countSeen < 0)
                                  {
                                      countSeen = LKPopupManager::I()->PopupCount();
                                  }
                                  Open("Next");
                              });
    driver.Frames(20);
    // Twice in one frame: both run, the object goes once.
    popup->Hide([&] { order.emplace_back("callback"); });
    popup->Hide();
    driver.Frames(30);
    EXPECT_EQ(order, (std::vector<std::string>{"callback", "hidden", "hidden"}));
    EXPECT_EQ(countSeen, 1) << "the closing popup is still counted while OnHide runs";
    EXPECT_EQ(LKPopupManager::I()->PopupCount(), 2) << "each of the two hides opened the next popup";
}

// A popup closes with the game's scene it was opened over, not with a screen loaded over that scene; taken
// away, an open popup and one still playing its hide each tell their OnHide, and the hide's callback runs.
TEST(Popups, ThePopupsOfASceneCloseWithItAndSayTheyEnded)
{
    testing_support::Driver driver(Arguments("scene"));
    ASSERT_TRUE(driver.Started()) << driver.Error();
    engine::World::I().RegisterScene("PopupOverlay", [](engine::Scene&) {});
    engine::World::I().LoadScene("PopupOverlay", engine::LoadMode::Additive);
    driver.Frames(2);
    engine::Ref<CommonPopup> open = Open("Stays only with its scene");
    engine::Ref<CommonPopup> hiding = Open("Hides as its scene goes");
    ASSERT_TRUE(open && hiding);
    driver.Frames(5);
    engine::World::I().UnloadScene("PopupOverlay");
    driver.Frames(5);
    ASSERT_TRUE(open && hiding) << "the overlay took the popups with it";
    EXPECT_EQ(LKPopupManager::I()->PopupCount(), 2);

    int hidden = 0;
    bool callback = false;
    open->OnHide().Subscribe(*LKPopupManager::I(), [&] { ++hidden; });
    hiding->OnHide().Subscribe(*LKPopupManager::I(), [&] { ++hidden; });
    hiding->Hide([&] { callback = true; });
    engine::World::I().LoadScene(Stage);
    driver.Frames(5);
    EXPECT_EQ(LKPopupManager::I()->PopupCount(), 0);
    EXPECT_TRUE(callback);
    EXPECT_EQ(hidden, 2);
    EXPECT_EQ(engine::World::I().FindObjectsOfType<LKPopupManager>().size(), 1u);
}

TEST(Popups, TheHiddenGestureOpensTheDebuggerFromTheThirtiethTapForThirtySeconds)
{
    testing_support::Driver driver(Arguments("gesture"));
    ASSERT_TRUE(driver.Started()) << driver.Error();
    for (int i = 0; i < 31; ++i)
    {
        ASSERT_EQ(driver.Execute("tap showMaxMenuBtn")["ok"], true) << i;
    }
    driver.Frames(31 * 60);
    EXPECT_EQ(driver.Execute("tap showMaxMenuBtn")["ok"], false) << "the button is gone after 30 seconds";
}
