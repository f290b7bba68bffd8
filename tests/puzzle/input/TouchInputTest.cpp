// Taps on the board through the real UI pass and touch ray: only a release that reached the UI catcher,
// with no popup open, touches the container that the first object on the ray belongs to.
#include <gtest/gtest.h>

#include "content/Kit.h"
#include "engine/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Collider.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "framework/UIBase.h"
#include "framework/managers/LKPopupManager.h"
#include "puzzle/PuzzleFixture.h"
#include "puzzle/input/InGameInputManager.h"

using puzzle_testing::Board;

namespace
{
class TouchInput : public puzzle_testing::PuzzleTest
{
protected:
    void SetUp() override
    {
        PuzzleTest::SetUp();
        engine::Screen::Set(640, 1136, {0, 0, 640, 1136});
        Input = &engine::World::I().CreateObject("Input").AddComponent<puzzle::InGameInputManager>();
        Popups = &engine::World::I().CreateObject("Popups").AddComponent<framework::LKPopupManager>();
        puzzle_testing::MakeUiCatcher();
        Frames(1);
        Input->OnInputTouchPieceContainer().Subscribe(_listener, [this](puzzle::IPieceContainerModel* model)
                                                      { Touched.push_back(model); });
    }

    // Window pixels of a world point, origin top left.
    static glm::vec2 ScreenOf(glm::vec3 world)
    {
        const glm::vec3 screen = engine::Camera::Main()->WorldToScreenPoint(world);
        return {screen.x, screen.y};
    }

    static void Press(glm::vec2 at)
    {
        testing_support::Step(1, 1.0f / 60,
                              {{.Type = platform::EventType::PointerMove, .X = at.x, .Y = at.y},
                               {.Type = platform::EventType::PointerDown, .X = at.x, .Y = at.y}});
    }
    static void Release(glm::vec2 at)
    {
        testing_support::Step(1, 1.0f / 60,
                              {{.Type = platform::EventType::PointerMove, .X = at.x, .Y = at.y},
                               {.Type = platform::EventType::PointerUp, .X = at.x, .Y = at.y}});
        Frames(1);
    }
    static void Tap(glm::vec2 at)
    {
        Press(at);
        Release(at);
    }

    bool Logged(const std::string& text) const
    {
        return std::any_of(Lines.begin(), Lines.end(),
                           [&](const std::string& line) { return line.find(text) != std::string::npos; });
    }

    puzzle::InGameInputManager* Input = nullptr;
    framework::LKPopupManager* Popups = nullptr;
    std::vector<puzzle::IPieceContainerModel*> Touched;

private:
    engine::Lifetime _listener;
};
} // namespace

TEST_F(TouchInput, OnlyAReleaseThatReachesTheCatcherWithNoPopupOpenTouchesTheBoard)
{
    Board board = Make(puzzle_testing::Layout("3", 3), {{1}, {2}, {}});
    const glm::vec2 first = ScreenOf(board.View(0).PieceMoveWaypoint());
    const glm::vec2 second = ScreenOf(board.View(1).PieceMoveWaypoint());

    // A press held and moved counts where it is released.
    Press(first);
    EXPECT_TRUE(Touched.empty());
    Release(second);
    ASSERT_EQ(Touched.size(), 1u);
    EXPECT_EQ(Touched[0], &board.Container(1));

    // Under a popup the release is used up there; the first one after the last popup closes counts.
    Popups->SetPopupCount(1);
    Tap(first);
    EXPECT_EQ(Touched.size(), 1u);
    Popups->SetPopupCount(0);
    Tap(first);
    ASSERT_EQ(Touched.size(), 2u);
    EXPECT_EQ(Touched[1], &board.Container(0));

    // A panel over the board takes the press, so the catcher never sees it.
    engine::SceneObject& canvas = content::Kit::MakeCanvas("Panel", 10);
    engine::UiRect& panel = content::Kit::MakePanel(canvas, "Over the board", {2000, 3000});
    Frames(1);
    Tap(first);
    EXPECT_EQ(Touched.size(), 2u);
    panel.Object().SetActive(false);
    Tap(first);
    EXPECT_EQ(Touched.size(), 3u);
}

TEST_F(TouchInput, ARayThatHitsNothingOrAnObjectThatIsNoTargetOnlyLogs)
{
    Board board = Make(puzzle_testing::Layout("3", 3), {{1}, {2}, {}});
    // The top left corner, above the rack.
    Tap({3, 3});
    EXPECT_TRUE(Logged("当たり判定にヒットしませんでした"));

    // A box between the camera and the second container swallows the tap.
    const glm::vec3 camera = engine::Camera::Main()->GetTransform().Position();
    const glm::vec3 target = board.View(1).PieceMoveWaypoint();
    engine::SceneObject& box = engine::World::I().CreateObject("Decoration");
    box.GetTransform().SetPosition(glm::mix(camera, target, 0.5f));
    box.AddComponent<engine::Collider>().Size = glm::vec3(0.5f);
    Frames(1);
    Tap(ScreenOf(target));
    EXPECT_TRUE(Logged("ITouchTargetコンポーネントを持っていないオブジェクトにヒットしました"));
    EXPECT_TRUE(Touched.empty());
    EXPECT_FALSE(board.Model().IsPicking);
}
