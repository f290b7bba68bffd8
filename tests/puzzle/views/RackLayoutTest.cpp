// Rows of containers: how heights group them, how a re-layout centres every row on the stage camera with
// the extra container rightmost, the dividers, and the pieces that follow their containers.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "engine/render/Camera.h"
#include "puzzle/PuzzleFixture.h"

using puzzle::PieceContainerView;
using puzzle::StagePositionView;
using puzzle_testing::Board;
using puzzle_testing::Layout;

namespace
{
// Two kinds of stage are checked: bare ones assembled by hand, where places, camera and extra
// container are chosen per case, and ones built from rack layouts, including those read from the
// assets. Grouping yields rows of indices into the list passed in, so a row must be looked up in
// the same list that was grouped. A re-layout sets x around the camera and leaves height and depth
// alone.
class RackLayout : public puzzle_testing::PuzzleTest
{
protected:
    // A bare stage: containers at the given places, a camera at cameraX, no art.
    StagePositionView& Bare(const std::vector<glm::vec3>& places, float cameraX = 0, int extra = -1)
    {
        engine::SceneObject& root = engine::World::I().CreateObject("Stage");
        auto& stage = root.AddComponent<StagePositionView>();
        PieceContainerView* added = nullptr;
        for (size_t i = 0; i < places.size(); ++i)
        {
            engine::SceneObject& object = root.CreateChild("Container " + std::to_string(i));
            object.GetTransform().SetPosition(places[i]);
            auto& view = object.AddComponent<PieceContainerView>();
            // The extra container is kept out of the stage's own list and handed over through
            // SetLayout, yet AllContainers still returns it. The default of -1 matches no index,
            // and `added` then stays null.
            if (static_cast<int>(i) == extra)
            {
                added = &view;
            }
            else
            {
                stage.PieceContainerViews.emplace_back(view);
            }
        }
        engine::SceneObject& camera = root.CreateChild("Camera");
        camera.GetTransform().SetPosition({cameraX, 3, -10});
        // Rows are centred on this camera's x, so it must be in place before a re-layout.
        stage.PlayingCamera = &camera.AddComponent<engine::Camera>();
        stage.SetLayout(1, {}, added);
        return stage;
    }

    static std::vector<content::RackLayout> Shipped()
    {
        std::ifstream file(std::filesystem::path(TESSARY_SOURCE_DIR) / "assets/layouts.tsv");
        // The empty braces make an end-of-stream iterator, so the whole file is read, tabs and
        // line breaks included.
        return content::ParseRackLayouts(std::string(std::istreambuf_iterator<char>(file), {}));
    }
};
} // namespace

TEST_F(RackLayout, HeightsWithinAHundredthChainIntoOneRow)
{
    struct Case
    {
        std::vector<float> Heights;
        std::vector<std::vector<int>> Rows;
    };
    // Closeness is judged between neighbours in height: 0 and 0.016 differ by more than 0.01 but
    // are joined through 0.008, while a single step of 0.02 splits. Rows come lowest first, so in
    // the last case indices 1 and 3 at height 0 precede 0 and 2 at height 5.
    const Case cases[] = {
        {{0, 0.008f, 0.016f}, {{0, 1, 2}}},
        {{0, 0.02f}, {{0}, {1}}},
        {{5, 0, 5, 0}, {{1, 3}, {0, 2}}},
    };
    for (const Case& c : cases)
    {
        std::vector<glm::vec3> places;
        for (size_t i = 0; i < c.Heights.size(); ++i)
        {
            // x grows with the index, so inside a row the expected order is index order.
            places.emplace_back(float(i), c.Heights[i], 0);
        }
        StagePositionView& stage = Bare(places);
        EXPECT_EQ(stage.MakeGroupRows(stage.AllContainers()), c.Rows) << ::testing::PrintToString(c.Heights);
    }
}

TEST_F(RackLayout, ARowIsOrderedByXWithTheExtraContainerLast)
{
    // By x alone the order would be 3, 1, 2, 0; container 3 at x = -3 still goes last because it
    // is passed as the extra one.
    StagePositionView& stage = Bare({{2, 0, 0}, {-1, 0, 0}, {0.5f, 0, 0}, {-3, 0, 0}}, 0, 3);
    EXPECT_EQ(stage.MakeGroupRows(stage.AllContainers()), (std::vector<std::vector<int>>{{1, 2, 0, 3}}));
}

TEST_F(RackLayout, EveryRowIsCentredOnTheCameraWithOneIntervalBetweenNeighbours)
{
    struct Case
    {
        int Count;
        float CameraX;
        std::vector<float> Xs;
    };
    // With an interval of 1, container i of n belongs at CameraX + i - (n - 1) / 2: the first of
    // four at camera 0 stands at -1.5, and two at camera 1 stand at 0.5 and 1.5.
    const Case cases[] = {
        {3, 0, {-1, 0, 1}},
        {4, 0, {-1.5f, -0.5f, 0.5f, 1.5f}},
        {1, 2, {2}},
        {2, 1, {0.5f, 1.5f}},
    };
    for (const Case& c : cases)
    {
        std::vector<glm::vec3> places;
        places.reserve(c.Count);
        for (int i = 0; i < c.Count; ++i)
        {
            // The starting spots are 3 apart from -7 on, so neither spacing nor centre is right
            // until the re-layout has run.
            places.emplace_back(float(i) * 3 - 7, 1, 2);
        }
        StagePositionView& stage = Bare(places, c.CameraX);
        stage.RefreshContainerAndRackPositions(stage.AllContainers());
        for (int i = 0; i < c.Count; ++i)
        {
            const glm::vec3 at = stage.AllContainers()[static_cast<size_t>(i)]->GetTransform().Position();
            EXPECT_FLOAT_EQ(at.x, c.Xs[static_cast<size_t>(i)]) << c.Count << " containers, " << i;
            EXPECT_FLOAT_EQ(at.y, 1);
            EXPECT_FLOAT_EQ(at.z, 2);
        }
    }
}

TEST_F(RackLayout, WithoutAnExtraContainerAllContainersAreTheTemplatesOwn)
{
    Board board = Make(Layout("3", 3), {{1}, {2}, {3}});
    const std::vector<PieceContainerView*> all = board.Stage->AllContainers();
    ASSERT_EQ(all.size(), 3u);
    for (size_t i = 0; i < all.size(); ++i)
    {
        // The pointers match in order too, so without an extra container an index into one list
        // also serves for the other.
        EXPECT_EQ(all[i], board.Stage->PieceContainerViews[i].Get());
    }
    EXPECT_EQ(board.Stage->AddPieceContainer(), nullptr);
}

TEST_F(RackLayout, EveryShippedRackStaysCentredWhenTheExtraContainerJoins)
{
    for (const content::RackLayout& layout : Shipped())
    {
        SCOPED_TRACE("layout " + layout.Name);
        engine::SceneObject& root = content::BuildStageTemplate(layout, nullptr);
        StagePositionView& stage = *root.GetComponent<StagePositionView>();
        // Containers count row by row from the top row, left to right.
        const std::vector<PieceContainerView*> before = stage.AllContainers();
        for (size_t i = 1; i < stage.PieceContainerViews.size(); ++i)
        {
            const glm::vec3 a = stage.PieceContainerViews[i - 1]->GetTransform().Position();
            const glm::vec3 b = stage.PieceContainerViews[i]->GetTransform().Position();
            // Either `a` is higher by more than the 0.01 that separates rows, or the two share a
            // row and `a` is on the left.
            EXPECT_TRUE(a.y > b.y + 0.01f || (std::abs(a.y - b.y) < 0.01f && a.x < b.x)) << i;
        }
        ASSERT_EQ(layout.Extra, stage.AddedContainerView() != nullptr);
        if (!layout.Extra)
        {
            continue;
        }
        // Joining switches the container on and re-centres its row, so the positions below must be
        // read after this call.
        PieceContainerView* extra = stage.AddPieceContainer();
        EXPECT_TRUE(extra->Object().ActiveInHierarchy());
        const float centre = stage.PlayingCamera->GetTransform().Position().x;
        const std::vector<PieceContainerView*> all = stage.AllContainers();
        const auto rows = stage.MakeGroupRows(all);
        ASSERT_EQ(rows.size(), layout.Rows.size());
        for (size_t r = 0; r < rows.size(); ++r)
        {
            // MakeGroupRows gives the lowest row first; the layout lists the top row first.
            const size_t fromTop = rows.size() - 1 - r;
            // ExtraRow counts from the top. In a rack of two rows, r = 0 is the bottom one and
            // fromTop = 2 - 1 - 0 = 1, so it holds one container more than the layout lists when
            // ExtraRow is 1.
            const bool joined = static_cast<int>(fromTop) == layout.ExtraRow;
            ASSERT_EQ(rows[r].size(), static_cast<size_t>(layout.Rows[fromTop] + (joined ? 1 : 0)));
            // Evenly spaced containers average to the middle of their row, so the mean x must
            // equal the camera's for odd and even counts alike.
            float sum = 0;
            for (size_t k = 0; k < rows[r].size(); ++k)
            {
                PieceContainerView* view = all[static_cast<size_t>(rows[r][k])];
                sum += view->GetTransform().Position().x;
                if (k > 0)
                {
                    const float gap = view->GetTransform().Position().x -
                                      all[static_cast<size_t>(rows[r][k - 1])]->GetTransform().Position().x;
                    EXPECT_NEAR(gap, stage.ContainerXInterval(), 1e-4f);
                }
                const bool first = k == 0;
                const bool last = k + 1 == rows[r].size();
                // Dividers show only on sides that face a neighbour, so a row of one shows
                // neither. The container that was last before the extra one joined must now show
                // its right divider.
                EXPECT_EQ(view->Object().Find("SeparatorLeft")->ActiveSelf(), !first);
                EXPECT_EQ(view->Object().Find("SeparatorRight")->ActiveSelf(), !last);
            }
            EXPECT_NEAR(sum / float(rows[r].size()), centre, 1e-4f);
            if (joined)
            {
                EXPECT_EQ(all[static_cast<size_t>(rows[r].back())], extra);
            }
        }
        engine::World::I().Destroy(root);
        Frames(1);
    }
}

TEST_F(RackLayout, PiecesFollowTheirContainersAtOnceEvenInFlight)
{
    Board board = Make(Layout("4 4", 4, 1), {{1, 2}, {3}, {4, 4}, {}, {5}, {6, 7}, {}, {}});
    board.Model().CurrentAddContainerItemRemainCount.SetValue(1);
    // Two moves are started, from container 0 to the empty 3 and from 5 to the empty 6, so each
    // row of four has a piece under way.
    board.Tap(0);
    board.Tap(3);
    board.Tap(5);
    board.Tap(6);
    Frames(3);
    board.Presenter->AddContainer();
    // No frame runs between the re-layout and this check, so the pieces must be moved within
    // AddContainer itself; leaving it to the next update would fail here.
    EXPECT_TRUE(puzzle_testing::RestsWhereTheModelSays(board));
    Settle();
    // Checked again at rest, to catch a flight that still ends at its container's old place.
    EXPECT_TRUE(puzzle_testing::RestsWhereTheModelSays(board));
}
