/*
 * Drives a pager and a scroll view with simulated pointer events, frame by frame, and checks where
 * they come to rest. The screen has the canvas's reference size, so one canvas unit is one pixel
 * and drag distances compare directly with element sizes. The number of moves in a drag sets its
 * speed: the same distance in fewer frames is a faster flick. Results are read right after the
 * release, during the motion that follows, or once enough frames have passed for it to settle.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UiTestKit.h"
#include "engine/ui/Pager.h"
#include "engine/ui/ScrollView.h"

using namespace engine;

namespace
{
class Page : public PagerCell
{
public:
    void UpdatePosition(float position) override { Seen = position; }
    // Starts outside the 0 to 1 values the test expects, so a cell that was never told its
    // position fails the check.
    float Seen = -1;
};

// Builds a pager 500 wide, from x = 70 to 570, with stretched pages. The handler captures this, so
// an instance must stay where it was built.
struct Pages
{
    explicit Pages(int count)
    {
        Screen::Set(640, 1136, {0, 0, 640, 1136});
        Canvas& canvas = ui_test::MakeCanvas();
        Image& area = ui_test::MakeBox(canvas.Object(), "Pager", {320, 500}, {500, 600});
        View = &area.Object().AddComponent<Pager>();
        std::vector<Ref<PagerCell>> cells;
        for (int i = 0; i < count; ++i)
        {
            UiRect& rect = UiRect::Create(area.Object(), "Page");
            rect.Stretch();
            Page& page = rect.Object().AddComponent<Page>();
            Cells.push_back(&page);
            cells.emplace_back(&page);
        }
        View->SetCells(std::move(cells));
        // Subscribed after SetCells, so Selections records what happens from here on.
        View->OnSelectionChanged().Subscribe(Owner, [this](int page) { Selections.push_back(page); });
        testing_support::Step();
    }
    Pager* View = nullptr;
    std::vector<Page*> Cells;
    std::vector<int> Selections;
    Lifetime Owner;
};
} // namespace

TEST(Pager, SnapsToTheNearestPageWithAnEaseAndTellsEachCell)
{
    Pages pages(3);
    // A centred page is told 0.5 and its right-hand neighbour 1.0; after the turn to page 1, page
    // 0 is told 0.0.
    EXPECT_EQ(pages.Cells[0]->Seen, 0.5f);
    EXPECT_EQ(pages.Cells[1]->Seen, 1.0f);

    // A slow drag of 0.3 page comes back; one of 0.7 page goes on to the next.
    ui_test::Drag({450, 500}, {300, 500}, 30);
    EXPECT_GT(pages.View->Position(), 0.2f);
    testing_support::Step(30);
    EXPECT_EQ(pages.View->Position(), 0.0f);
    EXPECT_TRUE(pages.Selections.empty());

    ui_test::Drag({500, 500}, {150, 500}, 30);
    EXPECT_EQ(pages.View->Selected(), 1);
    testing_support::Step(3);
    const float midway = pages.View->Position();
    EXPECT_GT(midway, 0.7f);
    EXPECT_LT(midway, 1.0f);
    testing_support::Step(30);
    EXPECT_EQ(pages.View->Position(), 1.0f);
    EXPECT_EQ(pages.Selections, (std::vector<int>{1}));
    EXPECT_EQ(pages.Cells[1]->Seen, 0.5f);
    EXPECT_EQ(pages.Cells[0]->Seen, 0.0f);
    // Page 0 now lies one full width to the left: 70 - 500 = -430.
    EXPECT_NEAR(pages.Cells[0]->Object().GetComponent<UiRect>()->ScreenBounds().Min.x, 70 - 500, 0.01f);

    // A quick flick of a fifth of a page turns it; past the last page it comes back.
    ui_test::Drag({400, 500}, {300, 500}, 3);
    testing_support::Step(30);
    EXPECT_EQ(pages.View->Position(), 2.0f);
    ui_test::Drag({450, 500}, {100, 500}, 10);
    testing_support::Step(30);
    EXPECT_EQ(pages.View->Position(), 2.0f);

    pages.View->JumpTo(0);
    EXPECT_EQ(pages.View->Position(), 0.0f);
    // The pull past the last page added no second 2, and JumpTo reported its page without a frame
    // in between.
    EXPECT_EQ(pages.Selections, (std::vector<int>{1, 2, 0}));
}

TEST(ScrollView, DragsGlideAndSpringBackFromTheEnds)
{
    Screen::Set(640, 1136, {0, 0, 640, 1136});
    Canvas& canvas = ui_test::MakeCanvas();
    Image& area = ui_test::MakeBox(canvas.Object(), "List", {320, 568}, {600, 800});
    auto& scroll = area.Object().AddComponent<ScrollView>();
    UiRect& content = UiRect::Create(area.Object(), "Content");
    content.SetAnchors({0, 1}, {1, 1});
    // With anchors and pivot at the top edge, a positive Position.y means the content has moved
    // up, showing what lies further down.
    content.Pivot = {0.5f, 1};
    content.Size = {0, 2000};
    scroll.Content = content;
    testing_support::Step();
    EXPECT_EQ(scroll.NormalizedPosition().y, 0.0f);

    // Pulled down from the top, it stretches less than the pull and springs back.
    ui_test::Drag({320, 400}, {320, 700}, 10);
    EXPECT_GT(content.Position.y, -300);
    EXPECT_LT(content.Position.y, -50);
    testing_support::Step(60);
    EXPECT_NEAR(content.Position.y, 0, 0.5f);

    // A flick keeps going after the finger leaves, and slows down.
    ui_test::Drag({320, 900}, {320, 700}, 5);
    const float released = content.Position.y;
    testing_support::Step(10);
    const float glided = content.Position.y;
    // The extra 20 units come from frames without pointer input.
    EXPECT_GT(glided, released + 20);
    testing_support::Step(120);
    EXPECT_LE(content.Position.y, 1200.5f);
    EXPECT_GT(scroll.NormalizedPosition().y, 0.0f);

    // The wheel moves it by steps and stops at the end.
    scroll.SetNormalizedPosition({0, 1});
    EXPECT_NEAR(content.Position.y, 1200, 0.01f);
    platform::Event wheel;
    wheel.Type = platform::EventType::Scroll;
    wheel.ScrollY = 1;
    // The pointer moves over the list first, then the wheel turns in the same frame. A positive
    // ScrollY goes back towards the top.
    testing_support::Step(1, 1.0f / 60, {ui_test::Pointer(platform::EventType::PointerMove, {320, 568}), wheel});
    EXPECT_NEAR(content.Position.y, 1200 - scroll.WheelStep, 0.01f);
}
