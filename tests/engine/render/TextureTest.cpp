/*
 * Checks the path from an image file on disk to pixels on screen: SVG rasterising, PNG saving and
 * loading, textures fetched by a path with a size suffix, and textures whose drawing context has
 * been replaced. The fixture writes a small SVG, half red and half blue, into its own temporary
 * folder and points the resource loader there before each test. The tests then look at sizes and
 * pixels, either straight from the loaded image or after drawing through a UI list.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "RenderHarness.h"
#include "engine/render/Texture.h"
#include "engine/scene/Resources.h"
#include "platform/Image.h"

using namespace engine;
using render_testing::RenderHarness;

namespace
{

class TextureTest : public RenderHarness
{
protected:
    void SetUp() override
    {
        RenderHarness::SetUp();
        // Seed and fixture address go into the name and TearDown deletes the folder, so a file
        // written by one test, such as Copy.png, is not there for the next.
        _root = std::filesystem::temp_directory_path() /
                ("tessary-texture-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                 std::to_string(reinterpret_cast<uintptr_t>(this)));
        std::filesystem::create_directories(_root / "Icons");
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before anything loads it.
        std::ofstream(_root / "Icons" / "Dot.svg")
            << R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="5" viewBox="0 0 10 5">)"
            << R"(<rect width="5" height="5" fill="#ff0000"/><rect x="5" width="5" height="5" fill="#0000ff"/></svg>)";
        Resources::SetAssetRoot(_root);
    }

    void TearDown() override
    {
        RenderHarness::TearDown();
        std::filesystem::remove_all(_root);
    }

    std::filesystem::path _root;
};

} // namespace

TEST_F(TextureTest, SvgRasterisesAtTheAskedSizeAndPngRoundTrips)
{
    std::string error;
    const platform::Image svg = platform::Image::LoadSvg(_root / "Icons" / "Dot.svg", 40, 0, error);
    ASSERT_FALSE(svg.Empty()) << error;
    EXPECT_EQ(svg.Width, 40);
    EXPECT_EQ(svg.Height, 20) << "the other side keeps the aspect";
    EXPECT_EQ(svg.Pixels[0], 255);
    // Column 39 of row 10 at four bytes a pixel, plus 2 for the blue channel: byte 1758.
    EXPECT_EQ(svg.Pixels[(39 + 10 * 40) * 4 + 2], 255) << "blue on the right";

    const std::filesystem::path png = _root / "Icons" / "Copy.png";
    ASSERT_TRUE(platform::Image::SavePng(png, svg.Width, svg.Height, svg.Pixels.data(), error)) << error;
    const platform::Image back = platform::Image::Load(png, error);
    ASSERT_EQ(back.Width, 40);
    EXPECT_EQ(back.Pixels, svg.Pixels);

    EXPECT_TRUE(platform::Image::Load(_root / "Missing.png", error).Empty());
    EXPECT_FALSE(error.empty());
}

TEST_F(TextureTest, ResourcesLoadTexturesBySizedPath)
{
    auto own = Resources::Load<Texture>("Icons/Dot");
    ASSERT_TRUE(own);
    EXPECT_EQ(own->Width(), 10);
    auto sized = Resources::Load<Texture>("Icons/Dot@64x16");
    ASSERT_TRUE(sized);
    EXPECT_EQ(sized->Width(), 64);
    EXPECT_EQ(sized->Height(), 16);
    EXPECT_EQ(Resources::Load<Texture>("Icons/Dot@64x16"), sized) << "loaded once";
    // One number is the width; the height follows the 10 by 5 picture, so 24 gives 12.
    EXPECT_EQ(Resources::Load<Texture>("Icons/Dot@24")->Height(), 12);
    EXPECT_EQ(Resources::Load<Texture>("Icons/Copy"), nullptr);
    EXPECT_EQ(Resources::Load<Texture>("../Icons/Dot"), nullptr);

    // Drawn through the UI: the picture keeps its aspect in the middle of the box, red then blue, clear around.
    UiDrawList list;
    // A 2:1 picture in a 64 by 16 box is 32 wide, from x 16 to 48: x 4 is outside it, 22 in the
    // red half and 42 in the blue.
    list.AddQuad(sized, {}, {0, 0}, {64, 16}, {0, 0}, {1, 1}, {255, 255, 255, 255});
    Draw(list);
    EXPECT_EQ(Pixel(4, 8), glm::ivec4(0, 0, 0, 255));
    EXPECT_EQ(Pixel(22, 8), glm::ivec4(255, 0, 0, 255));
    EXPECT_EQ(Pixel(42, 8), glm::ivec4(0, 0, 255, 255));
}

TEST_F(TextureTest, AnAssetTextureLoadsAgainUnderALaterDrawingContextAndOthersGiveUpTheirOldName)
{
    auto icon = Resources::Load<Texture>("Icons/Dot@64x16");
    const uint8_t white[4] = {255, 255, 255, 255};
    auto plain = Texture::FromPixels(1, 1, white, false);
    ASSERT_NE(icon->Id(), 0u);
    ASSERT_NE(plain->Id(), 0u);

    // A second game in the same process: the old context goes, a new one comes.
    RenderHarness::TearDown(); // NOLINT(bugprone-parent-virtual-call): the context alone goes, not the fixture
    Open(96, 96);
    EXPECT_FALSE(icon->IsCurrent());
    EXPECT_EQ(plain->Id(), 0u) << "made from pixels it no longer has";
    plain.reset();

    // Nothing reloads the icon by hand: using it in a draw is enough to make it current again.
    UiDrawList list;
    list.AddQuad(icon, {}, {0, 0}, {64, 16}, {0, 0}, {1, 1}, {255, 255, 255, 255});
    Draw(list);
    EXPECT_TRUE(icon->IsCurrent());
    EXPECT_EQ(Pixel(22, 8), glm::ivec4(255, 0, 0, 255));
    EXPECT_EQ(Pixel(42, 8), glm::ivec4(0, 0, 255, 255));
}
