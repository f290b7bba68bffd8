/*
 * Checks the geometry of UI elements: anchors, canvas scaling, rotation and scale, hit tests and
 * the automatic layouts. Positions and offsets are set in canvas units with y pointing up, while
 * ScreenBounds and HitTest use screen pixels with y pointing down, so expected values pass through
 * the scale factor and a flip. No frames are run; bounds are read straight after a change, and the
 * layout components are applied by calling UiSystem::Layout.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "UiTestKit.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UiSystem.h"

using namespace engine;

namespace
{
void ExpectBox(const UiBox& box, glm::vec2 min, glm::vec2 max)
{
    EXPECT_NEAR(box.Min.x, min.x, 0.01f);
    EXPECT_NEAR(box.Min.y, min.y, 0.01f);
    EXPECT_NEAR(box.Max.x, max.x, 0.01f);
    EXPECT_NEAR(box.Max.y, max.y, 0.01f);
}
} // namespace

TEST(UiRect, AnchorsPlaceElementsInTheirParentAndFollowTheScaler)
{
    Screen::Set(1280, 2272, {0, 0, 1280, 2272});
    Canvas& canvas = ui_test::MakeCanvas();
    EXPECT_FLOAT_EQ(canvas.ScaleFactor(), 2.0f);
    EXPECT_EQ(canvas.Size(), glm::vec2(640, 1136));

    // Top right corner, 10 units in from both edges.
    UiRect& badge = UiRect::Create(canvas.Object(), "Badge");
    badge.Pin({1, 1}, {100, 50}, {-10, -10});
    // Pin puts the pivot on the anchor as well, so the badge's own top right corner is at (630,
    // 10) from the top left. It spans x 530 to 630 and y 10 to 60, doubled by the scale factor.
    ExpectBox(badge.ScreenBounds(), {1060, 20}, {1260, 120});

    // Stretched with insets: left 20, bottom 30, right 40, top 50.
    UiRect& panel = UiRect::Create(canvas.Object(), "Panel");
    panel.Stretch(20, 30, 40, 50);
    // In units x runs from 20 to 640 - 40 = 600 and y from 50 to 1136 - 30 = 1106.
    ExpectBox(panel.ScreenBounds(), {40, 100}, {1200, 2212});
    EXPECT_EQ(panel.ActualSize(), glm::vec2(580, 1056));

    // A child anchored across the bottom half of the panel, pivot at its own bottom.
    UiRect& lower = UiRect::Create(panel.Object(), "Lower");
    lower.SetAnchors({0, 0}, {1, 0.5f});
    // Size is added to the span between the anchors, so zero fills exactly half the panel: 528
    // units, or 1056 pixels.
    lower.Size = {0, 0};
    ExpectBox(lower.ScreenBounds(), {40, 100 + 1056}, {1200, 2212});

    // Offsets read back as edges relative to the anchors.
    EXPECT_EQ(panel.OffsetMin(), glm::vec2(20, 30));
    EXPECT_EQ(panel.OffsetMax(), glm::vec2(-40, -50));
}

TEST(UiRect, CanvasFitMatchesWidthHeightOrBetween)
{
    CanvasFit fit;
    // Match starts at 0, which follows the width alone.
    EXPECT_NEAR(fit.ScaleFactor({1080, 1920}), 1080.0f / 640.0f, 1e-4f);
    fit.Match = 1;
    EXPECT_NEAR(fit.ScaleFactor({1536, 2048}), 2048.0f / 1136.0f, 1e-4f);
    fit.Match = 0.5f;
    // Halfway is the geometric mean of both ratios: 2.4 and about 1.803 give about 2.080, where
    // the plain average would be 2.101.
    EXPECT_NEAR(fit.ScaleFactor({1536, 2048}), std::sqrt(1536.0f / 640.0f * 2048.0f / 1136.0f), 1e-4f);
}

TEST(UiRect, RotationAndScaleOfTheTransformTurnTheElementForHitsToo)
{
    Screen::Set(640, 1136, {0, 0, 640, 1136});
    Canvas& canvas = ui_test::MakeCanvas();
    Image& bar = ui_test::MakeBox(canvas.Object(), "Bar", {320, 500}, {200, 20});
    bar.GetTransform().SetLocalEulerAngles({0, 0, 90});
    ExpectBox(bar.Rect()->ScreenBounds(), {310, 400}, {330, 600});
    // Each point tells the turned bar from the unturned one: (320, 420) lies only in the turned
    // bar, (400, 500) only in the unturned one.
    EXPECT_EQ(UiSystem::HitTest({320, 420}), &bar);
    EXPECT_EQ(UiSystem::HitTest({400, 500}), nullptr);

    bar.GetTransform().SetLocalEulerAngles({0, 0, 0});
    bar.GetTransform().SetLocalScale({0.5f, 2, 1});
    ExpectBox(bar.Rect()->ScreenBounds(), {270, 480}, {370, 520});
}

TEST(UiLayout, StacksAndGridsPlaceChildrenAndContentFitsThem)
{
    Screen::Set(640, 1136, {0, 0, 640, 1136});
    Canvas& canvas = ui_test::MakeCanvas();
    UiRect& list = UiRect::Create(canvas.Object(), "List");
    list.SetAnchors({0, 1}, {1, 1});
    // With the pivot at the top, the list grows downwards as FitToContent raises its height from
    // 0.
    list.Pivot = {0.5f, 1};
    list.Size = {0, 0};
    auto& stack = list.Object().AddComponent<StackLayout>();
    stack.Spacing = 10;
    stack.Inset = {20, 20, 5, 5};
    list.Object().AddComponent<FitToContent>();
    for (int i = 0; i < 3; ++i)
    {
        UiRect& row = UiRect::Create(list.Object(), "Row");
        row.Size = {50, 100};
    }
    UiRect& skipped = UiRect::Create(list.Object(), "Background");
    // An ignored child takes neither height nor spacing; the total below counts three rows and two
    // gaps.
    skipped.Object().AddComponent<LayoutSize>().Ignore = true;
    UiSystem::Layout();

    EXPECT_FLOAT_EQ(list.ActualSize().y, 5 + 3 * 100 + 2 * 10 + 5);
    const auto& rows = list.GetTransform().Children();
    // The stack stretches rows to the inner width of 640 - 20 - 20 = 600, whatever their own 50.
    // Row 2 starts at 5 + 2 * (100 + 10) = 225.
    ExpectBox(rows[0]->Object().GetComponent<UiRect>()->ScreenBounds(), {20, 5}, {620, 105});
    ExpectBox(rows[2]->Object().GetComponent<UiRect>()->ScreenBounds(), {20, 225}, {620, 325});

    UiRect& grid = UiRect::Create(canvas.Object(), "Grid");
    grid.Pin({0.5f, 0.5f}, {500, 700});
    auto& cells = grid.Object().AddComponent<GridLayout>();
    cells.CellSize = {200, 150};
    cells.Spacing = {20, 20};
    cells.Align = LayoutAlign::Center;
    for (int i = 0; i < 5; ++i)
    {
        UiRect::Create(grid.Object(), "Cell");
    }
    UiSystem::Layout();
    // Two columns fit in 500; the block of 420 is centred, so it starts 40 in from the grid's left at 70.
    ExpectBox(grid.GetTransform().Child(0)->Object().GetComponent<UiRect>()->ScreenBounds(), {110, 218}, {310, 368});
    // Child 3 is in the second column of the second row: x = 110 + 220 = 330, y = 218 + 170 = 388.
    // The rows still start at the grid's top edge, so Center here moves the block sideways only.
    ExpectBox(grid.GetTransform().Child(3)->Object().GetComponent<UiRect>()->ScreenBounds(), {330, 388}, {530, 538});
}
