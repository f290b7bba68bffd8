// The driver's taps on a control by the text it shows, for controls that share a name: a popup's answers on
// a stage of their own, with a caption of two words and one of two lines.
#include <gtest/gtest.h>

#include <string>

#include "content/Popups.h"
#include "engine/scene/World.h"
#include "framework/managers/LKPopupManager.h"
#include "framework/popups/BasePopup.h"
#include "support/Driver.h"
#include "support/ScratchFolder.h"

namespace
{
constexpr const char* Stage = "TapStage";

TEST(DriverTap, AControlIsTappedByTheTextItShowsAndAMissingTextIsAnError)
{
    engine::World::I().RegisterScene(Stage, [](engine::Scene&) { content::MakePopupLayer(); });
    const testing_support::ScratchFolder scratch("tap");
    {
        testing_support::Driver driver(
            {"--data-dir", (scratch.Path() / "data").string(), "--size", "640x1136", "--scene", Stage});
        ASSERT_TRUE(driver.Started()) << driver.Error();
        struct Case
        {
            std::string Command;
            int Yes;
            int No;
        };
        // The captions as a script writes them: spaces kept, a line break as \n, spaces around ignored.
        const Case cases[] = {
            {"tap text Not now", 0, 1},
            {"tap text   Not now  ", 0, 1},
            {"tap text Play\\nagain", 1, 0},
        };
        for (const Case& c : cases)
        {
            auto* popup = framework::LKPopupManager::I()->Create<framework::CommonPopup>(framework::Popup::Common);
            ASSERT_NE(popup, nullptr);
            popup->Init("Again?", "One more stage.", "Play\nagain", "Not now");
            int yes = 0;
            int no = 0;
            popup->YesEvent = [&, popup]
            {
                ++yes;
                popup->Hide();
            };
            popup->NoEvent = [&, popup]
            {
                ++no;
                popup->Hide();
            };
            popup->Show();
            driver.Frames(30);

            EXPECT_EQ(driver.Execute(c.Command)["ok"], true) << c.Command;
            driver.Frames(30);
            EXPECT_EQ(yes, c.Yes) << c.Command;
            EXPECT_EQ(no, c.No) << c.Command;
            EXPECT_EQ(framework::LKPopupManager::I()->PopupCount(), 0) << c.Command;
        }

        const nlohmann::json missing = driver.Execute("tap text Not now");
        EXPECT_EQ(missing["ok"], false);
        EXPECT_EQ(missing["error"], "no control showing Not now can be tapped");
        EXPECT_EQ(driver.State()["errors"], 0);
    }
}
} // namespace
