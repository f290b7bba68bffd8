// The game draws without a display: the first scene, screenshotted through the driver.
#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <set>

#include "platform/Image.h"
#include "support/Driver.h"
#include "support/ScratchFolder.h"

TEST(BootPicture, TheLoadingSceneDrawsPiecesAndTextHeadless)
{
    const testing_support::ScratchFolder scratch("boot");
    const auto folder = scratch.Path();
    testing_support::Driver driver({"--data-dir", (folder / "data").string(), "--size", "640x1136"});
    ASSERT_TRUE(driver.Started()) << driver.Error();
    // The boot hands over to the game a few frames in; the picture is of the frame before.
    driver.Frames(1);
    const std::filesystem::path picture = folder / "loading.png";
    EXPECT_EQ(driver.Execute("screenshot " + picture.string())["ok"], true);

    std::string error;
    const platform::Image image = platform::Image::Load(picture, error);
    ASSERT_FALSE(image.Empty()) << error;
    EXPECT_EQ(image.Width, 640);
    EXPECT_EQ(image.Height, 1136);
    // Sky, pieces of several colours, white text: far more than a cleared screen's few colours.
    std::set<uint32_t> colours;
    for (size_t i = 0; i < image.Pixels.size(); i += size_t{4} * 7)
    {
        colours.insert((image.Pixels[i] >> 4) << 8 | (image.Pixels[i + 1] >> 4) << 4 | (image.Pixels[i + 2] >> 4));
    }
    EXPECT_GT(colours.size(), 200u);
    const nlohmann::json state = driver.State();
    EXPECT_EQ(state["texts"], nlohmann::json::array({"DBG", "TESSARY", "Loading..."}));
    EXPECT_EQ(state["errors"], 0);
}
