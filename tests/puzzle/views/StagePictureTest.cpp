// Every stage template drawn headless with pieces on it: full, mixed, covered and finished lanes, and the
// extra container once it has joined. The pictures are kept beside the build for a look.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "engine/Screen.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSystem.h"
#include "platform/Image.h"
#include "platform/Window.h"
#include "puzzle/PuzzleFixture.h"
#include "puzzle/views/PieceSkinView.h"

using puzzle_testing::Board;

namespace
{

class StagePicture : public puzzle_testing::PuzzleTest
{
protected:
    void SetUp() override
    {
        setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
        platform::WindowSettings settings;
        settings.Width = Width;
        settings.Height = Height;
        settings.Headless = true;
        std::string error;
        _window = platform::Window::Open(settings, error);
        ASSERT_TRUE(_window) << error;
        ASSERT_TRUE(engine::RenderSystem::Initialise(Width, Height, _window->FrameBuffer(), error)) << error;
        engine::Screen::Set(Width, Height, {0, 0, float(Width), float(Height)});
        PuzzleTest::SetUp();
        engine::SceneObject& sun = engine::World::I().CreateObject("Directional Light");
        sun.AddComponent<engine::Light>();
        sun.GetTransform().SetLocalEulerAngles({50, -30, 0});
    }
    void TearDown() override
    {
        PuzzleTest::TearDown();
        _window.reset();
    }

    static std::filesystem::path Folder()
    {
        const char* bin = std::getenv("TESSARY_BIN");
        std::filesystem::path folder = bin ? std::filesystem::path(bin).parent_path() / "pictures"
                                           : std::filesystem::temp_directory_path() / "tessary-pictures";
        std::filesystem::create_directories(folder);
        return folder;
    }

    std::vector<uint8_t> Draw()
    {
        engine::RenderSystem::DrawScene();
        engine::RenderSystem::DrawUi({});
        return engine::RenderSystem::ReadPixels();
    }

    static constexpr int Width = 640;
    static constexpr int Height = 1136;

private:
    std::unique_ptr<platform::Window> _window;
};

// A board for a layout: the first container finished, the next ones mixed and full, one nearly full, and the
// last ones empty, kinds cycling through all twelve.
std::vector<std::vector<int>> DealFor(const content::RackLayout& layout)
{
    int containers = 0;
    for (int n : layout.Rows)
    {
        containers += n;
    }
    std::vector<std::vector<int>> rows;
    int kind = 2;
    for (int c = 0; c < containers; ++c)
    {
        std::vector<int> row;
        if (c == 0)
        {
            row.assign(static_cast<size_t>(layout.Capacity), 1);
        }
        else if (c < containers - 2)
        {
            const int count = c == containers - 3 ? layout.Capacity - 1 : layout.Capacity;
            for (int i = 0; i < count; ++i)
            {
                row.push_back(kind);
                kind = kind % 12 + 1;
            }
        }
        rows.push_back(row);
    }
    return rows;
}

} // namespace

TEST_F(StagePicture, EveryStageTemplateDrawsItsRackWithPieces)
{
    const std::vector<content::RackLayout> layouts = content::ParseRackLayouts(
        []
        {
            std::ifstream file(std::filesystem::path(TESSARY_SOURCE_DIR) / "assets/layouts.tsv");
            return std::string(std::istreambuf_iterator<char>(file), {});
        }());
    ASSERT_FALSE(layouts.empty());
    const std::filesystem::path folder = Folder();
    for (size_t n = 0; n < layouts.size(); ++n)
    {
        const content::RackLayout& layout = layouts[n];
        SCOPED_TRACE("layout " + layout.Name);
        // Every third layout covers its pieces; the others grow the extra container by a seat or two.
        const bool hidden = n % 3 == 2;
        Board board = Make(layout, DealFor(layout), hidden);
        if (layout.Extra && !hidden)
        {
            board.Model().CurrentAddContainerItemRemainCount.SetValue(3);
            for (size_t grow = 0; grow <= n % 2; ++grow)
            {
                board.Presenter->AddContainer();
            }
            // One piece goes over to it.
            board.Tap(1);
            board.Tap(static_cast<int>(board.Model().PieceContainers.size()) - 1);
        }
        board.Presenter->UpdateAllPuzzleStatus();
        Settle();
        EXPECT_TRUE(board.View(0).ClearEffectsShown());
        EXPECT_TRUE(puzzle_testing::RestsWhereTheModelSays(board));

        const std::vector<uint8_t> pixels = Draw();
        const std::filesystem::path picture = folder / ("stage-" + layout.Name + ".png");
        std::string error;
        ASSERT_TRUE(platform::Image::SavePng(picture, Width, Height, pixels.data(), error)) << error;
        std::printf("%s\n", picture.c_str());

        // Sky, cream rack, gold and a dozen piece colours: far more than a blank frame's few.
        std::set<uint32_t> colours;
        for (size_t i = 0; i < pixels.size(); i += size_t{4} * 5)
        {
            colours.insert((pixels[i] >> 4) << 8 | (pixels[i + 1] >> 4) << 4 | (pixels[i + 2] >> 4));
        }
        EXPECT_GT(colours.size(), 150u);

        engine::World::I().Destroy(board.Presenter->Object());
        engine::World::I().Destroy(board.Stage->Object());
        for (const auto& piece : board.Model().Pieces)
        {
            if (puzzle::PieceView* view = piece->View())
            {
                engine::World::I().Destroy(view->Object());
            }
        }
        Frames(1);
    }
    EXPECT_TRUE(Errors.empty()) << Errors.front();
}
