// A container view's slots, its own list of pieces, its completion look and its touch flag.
#include <gtest/gtest.h>

#include "puzzle/PuzzleFixture.h"
#include "puzzle/input/InGameInputManager.h"

using puzzle::PiecePose;
using puzzle_testing::Board;
using puzzle_testing::Layout;

namespace
{
// Boards come from the fixture and are driven by taps, direct view calls and counted frames; the
// model's state is then held against what the view shows. The model changes at the touch, while
// the view waits for the flight and a further delay, so the frame at which a value is read matters
// as much as the value. Poses are compared through SlotOf, which turns a position back into a slot
// index.
class ContainerView : public puzzle_testing::PuzzleTest
{
protected:
    // The slot index a pose stands at, by its position.
    static int SlotOf(const puzzle::PieceContainerView& view, const PiecePose& pose)
    {
        // Asking for index `slot` out of a full count gives that very slot under either push rule,
        // so the lookup holds whatever PushPieceTop is set to. A pose at no slot gives -1, which
        // matches no expected value.
        for (int slot = 0; slot < view.SlotCount(); ++slot)
        {
            const PiecePose top =
                const_cast<puzzle::PieceContainerView&>(view).GetPiecePutPositionAndRotation(slot, view.SlotCount());
            if (glm::distance(top.Position, pose.Position) < 1e-4f)
            {
                return slot;
            }
        }
        return -1;
    }
};
} // namespace

TEST_F(ContainerView, PiecesFillTheTopmostSlotsUnderTheTopPushRule)
{
    Board board = Make(Layout("2", 4), {{}, {}});
    puzzle::PieceContainerView& view = board.View(0);
    struct Case
    {
        bool PushTop;
        int Index;
        int Total;
        int Slot;
    };
    // With PushTop the expected slot is index + slots - total, clamped to 0..3: index 0 of 2 gives
    // 0 + 4 - 2 = 2, and 0 of 6 gives -2, held at 0. Without it the slot is the index itself under
    // the same clamp.
    const Case cases[] = {
        {true, 0, 1, 3},
        {true, 0, 2, 2},
        {true, 1, 2, 3},
        {true, 3, 4, 3},
        {false, 0, 1, 0},
        {false, 2, 3, 2},
        {false, 3, 4, 3},
        // Out of range either way: kept on the end slots.
        {true, 5, 2, 3},
        {true, 0, 6, 0},
        {false, -2, 1, 0},
        {false, 9, 1, 3},
    };
    for (const Case& c : cases)
    {
        puzzle::ParameterData tuning;
        tuning.PushPieceTop = c.PushTop;
        SetTuning(tuning);
        EXPECT_EQ(SlotOf(view, view.GetPiecePutPositionAndRotation(c.Index, c.Total)), c.Slot)
            << c.PushTop << " " << c.Index << " of " << c.Total;
        // The last put position is the top slot under both rules.
        EXPECT_EQ(SlotOf(view, view.GetLastPiecePutPositionAndRotation()), 3);
    }
    // Every slot shares the container's turn, which leans with its rack row.
    const glm::quat lean = view.GetTransform().Rotation();
    // A quaternion and its negative are the same turn, so the absolute dot product is what must be
    // near 1.
    EXPECT_LT(1 - std::abs(glm::dot(view.GetPiecePutPositionAndRotation(1, 2).Rotation, lean)), 1e-6f);
    // Against the identity the dot is cos(angle / 2), so a gap above 1e-4 means a lean of more
    // than about 1.6 degrees. Without this the check above would also pass for a container with no
    // turn at all.
    EXPECT_GT(1 - std::abs(glm::dot(lean, glm::quat(1, 0, 0, 0))), 1e-4f);
}

TEST_F(ContainerView, APutShowsTheCompletionOnlyAfterTheLastPieceLandsAndTheWait)
{
    Board board = Make(Layout("2", 3), {{2, 2}, {2}});
    board.Tap(1);
    board.Tap(0);
    // The model is complete at the touch, the view only once the piece is back in its list.
    EXPECT_TRUE(board.Container(0).IsCleared());
    EXPECT_FALSE(board.View(0).LooksComplete());
    // One budget of 120 frames covers both waits, so a piece that never lands ends the loops
    // instead of hanging the run.
    int frames = 0;
    while (!board.View(0).LooksComplete() && frames < 120)
    {
        Frames(1);
        ++frames;
    }
    ASSERT_TRUE(board.View(0).LooksComplete());
    int landed = 0;
    // Subscribing this late still catches the landing, because the view looks complete before the
    // event is raised.
    board.View(0).OnFinishMoveToContainer().Subscribe(*board.Presenter, [&] { ++landed; });
    while (landed == 0 && frames < 120)
    {
        Frames(1);
        ++frames;
    }
    EXPECT_FALSE(board.View(0).ClearEffectsShown());
    // 0.2 s is twelve frames.
    Frames(10);
    EXPECT_FALSE(board.View(0).ClearEffectsShown());
    // That makes 10 + 3 = 13 frames after the landing, just past the wait.
    Frames(3);
    EXPECT_TRUE(board.View(0).ClearEffectsShown());
}

TEST_F(ContainerView, ACompletionBrokenWithinTheWaitNeverShows)
{
    Board board = Make(Layout("2", 3), {{2, 2}, {2}});
    board.Tap(1);
    board.Tap(0);
    int landed = 0;
    board.View(0).OnFinishMoveToContainer().Subscribe(*board.Presenter, [&] { ++landed; });
    for (int i = 0; i < 120 && landed == 0; ++i)
    {
        Frames(1);
    }
    ASSERT_EQ(landed, 1);
    // Four frames fall inside the twelve-frame wait, so the effect is still pending when the
    // revert breaks the completion. A show left queued would come out during Settle.
    Frames(4);
    board.Presenter->RevertPieces();
    Settle();
    EXPECT_FALSE(board.View(0).ClearEffectsShown());
    EXPECT_FALSE(board.View(0).LooksComplete());
}

TEST_F(ContainerView, FourOfAKindWithOneStillFlyingIsNotComplete)
{
    Board board = Make(Layout("2", 4), {{8, 8, 8}, {8}});
    board.Tap(1);
    board.Tap(0);
    // The view lists three pieces while the fourth is in the air, so its list lags behind the
    // taps.
    EXPECT_EQ(board.View(0).ContainPieces().size(), 3u);
    EXPECT_FALSE(board.View(0).LooksComplete());
    // A check made in mid-flight must not use up the completion: it still has to show after the
    // landing.
    board.View(0).CheckEnableClearEffect();
    Settle();
    EXPECT_TRUE(board.View(0).LooksComplete());
}

TEST_F(ContainerView, ATouchReachesTheStreamOnlyWhileTheFlagIsSet)
{
    auto& input = engine::World::I().CreateObject("Input").AddComponent<puzzle::InGameInputManager>();
    Board board = Make(Layout("2", 3), {{1}, {}});
    std::vector<puzzle::IPieceContainerModel*> touched;
    input.OnInputTouchPieceContainer().Subscribe(*board.Presenter, [&](puzzle::IPieceContainerModel* model)
                                                 { touched.push_back(model); });
    board.View(1).OnTouch();
    board.View(0).SetTouchEnabled(false);
    board.View(0).OnTouch();
    ASSERT_EQ(touched.size(), 1u);
    EXPECT_EQ(touched[0], &board.Container(1));
}

TEST_F(ContainerView, AnItemUsedOnABoardSolvedFromTheStartEndsItWithTheEffectShown)
{
    Board board = Make(Layout("3", 3, 0), {{1, 1, 1}});
    board.Model().CurrentAddContainerItemRemainCount.SetValue(1);
    board.Presenter->AddContainer();
    EXPECT_TRUE(board.Presenter->IsGameClear());
    // The board ends without spending the item: the count is 1 before the call and 1 after.
    EXPECT_EQ(board.Model().CurrentAddContainerItemRemainCount.Value(), 1);
    Settle();
    EXPECT_TRUE(board.View(0).ClearEffectsShown());
    EXPECT_FALSE(board.View(1).ClearEffectsShown());
}
