// The driver's board report and container taps outside a stage: the boot scene, in its first frame, has no
// board.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "support/Driver.h"
#include "support/ScratchFolder.h"

TEST(DriverBoard, OutsideAStageTheBoardIsNullAndNoContainerCanBeTapped)
{
    const testing_support::ScratchFolder scratch("board");
    const auto folder = scratch.Path();
    {
        testing_support::Driver driver({"--data-dir", (folder / "data").string(), "--size", "640x1136"});
        ASSERT_TRUE(driver.Started()) << driver.Error();
        const nlohmann::json state = driver.Execute("state");
        ASSERT_TRUE(state.contains("board"));
        EXPECT_TRUE(state["board"].is_null());
        EXPECT_FALSE(driver.Execute("tap container 0")["ok"].get<bool>());
        EXPECT_FALSE(driver.Execute("tap container -1")["ok"].get<bool>());
        EXPECT_FALSE(driver.Execute("tap container x")["ok"].get<bool>());
    }
    std::filesystem::remove_all(folder);
}
