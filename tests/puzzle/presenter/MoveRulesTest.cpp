// The rules of a touch on real boards: picks, puts, refusals, continuous runs, hidden pieces, the history,
// undo, reset, the added container and the clear message.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/async/MessageBroker.h"
#include "framework/Global.h"
#include "puzzle/PuzzleFixture.h"

using puzzle_testing::Board;
using puzzle_testing::Layout;
using puzzle_testing::RestsWhereTheModelSays;

namespace
{
// Plays moves on boards built by the base fixture: a test taps containers by index, calls the
// presenter directly for undo, reset and the added container, and compares the model's kinds,
// history and counters with the expected ones. Clear messages are counted on the side, so a test
// can tell whether one came at the touch or only after Settle has let the motion end.
class MoveRules : public puzzle_testing::PuzzleTest
{
protected:
    void SetUp() override
    {
        PuzzleTest::SetUp();
        // The handler writes to Clears through this, so it is bound to _owner, a member of the
        // same fixture.
        engine::MessageBroker::Default()
            .Receive<std::string>()
            .Where([](const std::string& text) { return text == framework::GlobalEventName::Clear; })
            .Subscribe(_owner, [this] { ++Clears; });
    }
    // GoogleTest builds a new fixture for each test, so the count starts at zero every time.
    int Clears = 0;

private:
    struct Owner : engine::Lifetime
    {
    } _owner;
};
} // namespace

TEST_F(MoveRules, ACompleteOrEmptyContainerGivesNothingToPick)
{
    // With a capacity of 4, container 0 is full of one kind, container 1 is empty and container 2
    // holds a single loose piece.
    Board board = Make(Layout("3", 4), {{6, 6, 6, 6}, {}, {1}});
    for (int container : {0, 1})
    {
        board.Tap(container);
        EXPECT_FALSE(board.Model().IsPicking) << container;
    }
    board.Tap(2);
    EXPECT_TRUE(board.Model().IsPicking);
    EXPECT_EQ(board.Model().PickingPiece->TypeId(), 1);
    // A pick takes the piece out of the container's list at once, so the container reads as empty
    // while the piece is held.
    EXPECT_TRUE(board.Kinds(2).empty());
}

TEST_F(MoveRules, PuttingBackOrRefusingRecordsNothing)
{
    Board board = Make(Layout("3", 4), {{1, 2}, {3}, {}});
    // Stays at zero through both refusals below, then must reach one on the first real move.
    int moved = 0;
    board.Model().OnMovedPiece.AsObservable().Subscribe(*board.Presenter, [&] { ++moved; });

    struct Case
    {
        const char* What;
        int Target;
    };
    // Back into its own container, then onto a different kind under the colour rule.
    for (const Case& c : {Case{"own container", 0}, Case{"other kind", 1}})
    {
        // The last number in a row is its top, so this picks the 2. Container 1 has a 3 on top,
        // which makes it a different kind for the second case.
        board.Tap(0);
        board.Tap(c.Target);
        // A refused put does not leave the piece held: it goes back to container 0 within the same
        // touch.
        EXPECT_FALSE(board.Model().IsPicking) << c.What;
        EXPECT_EQ(board.Kinds(0), (std::vector<int>{1, 2})) << c.What;
        EXPECT_EQ(board.Kinds(1), (std::vector<int>{3})) << c.What;
        EXPECT_EQ(board.Model().CacheOrderCount(), 0) << c.What;
        EXPECT_EQ(board.Model().CurrentCacheOrder(), 0) << c.What;
    }
    EXPECT_EQ(moved, 0);

    // The same piece is accepted by the empty container, which has no top to match. This shows
    // that the refusals came from the targets and not from the piece.
    board.Tap(0);
    board.Tap(2);
    EXPECT_EQ(board.Kinds(2), (std::vector<int>{2}));
    EXPECT_EQ(board.Model().CacheOrderCount(), 1);
    EXPECT_EQ(moved, 1);
    Settle();
    EXPECT_TRUE(RestsWhereTheModelSays(board));
}

TEST_F(MoveRules, AFullContainerRefusesEvenItsOwnKind)
{
    Board board = Make(Layout("2", 3), {{5, 5, 4}, {5}});
    board.Tap(1);
    board.Tap(0);
    EXPECT_EQ(board.Kinds(0), (std::vector<int>{5, 5, 4}));
    EXPECT_EQ(board.Kinds(1), (std::vector<int>{5}));
    EXPECT_EQ(board.Model().CacheOrderCount(), 0);
}

TEST_F(MoveRules, ARunOfOneKindMovesInOneTouchAndUndoesTogether)
{
    // Three 5s lie on top of container 0, but container 1 has only 4 - 2 = 2 free seats, so one 5
    // has to stay behind.
    Board board = Make(Layout("2", 4), {{1, 5, 5, 5}, {2, 5}});
    board.Tap(0);
    board.Tap(1);
    // The target fills up after two.
    EXPECT_EQ(board.Kinds(0), (std::vector<int>{1, 5}));
    EXPECT_EQ(board.Kinds(1), (std::vector<int>{2, 5, 5, 5}));
    // The history grows by one entry per piece, giving 2, while the order rises once per touch,
    // giving 1.
    EXPECT_EQ(board.Model().CacheOrderCount(), 2);
    EXPECT_EQ(board.Model().CurrentCacheOrder(), 1);

    // One call returns both pieces because they left in one touch, and it costs a single undo.
    board.Presenter->RevertPieces();
    EXPECT_EQ(board.Kinds(0), (std::vector<int>{1, 5, 5, 5}));
    EXPECT_EQ(board.Kinds(1), (std::vector<int>{2, 5}));
    EXPECT_EQ(board.Model().CacheOrderCount(), 0);
    EXPECT_EQ(board.Model().CurrentRevertItemRemainCount.Value(), 4);
    EXPECT_TRUE(RestsWhereTheModelSays(board));
}

TEST_F(MoveRules, WithoutTheColourRuleOnlyTheFirstPieceMayDiffer)
{
    // Switched off before the board is built; the tests above run with the rule in force.
    SetParameters({{{}, 1, "enable_same_color_rule", 0}});
    // The 7 may land on the 3. The 3 below it stays although two seats were free before the move,
    // because the run continues only with the kind that was picked.
    Board board = Make(Layout("2", 4), {{3, 3, 7}, {3}});
    board.Tap(0);
    board.Tap(1);
    EXPECT_EQ(board.Kinds(0), (std::vector<int>{3, 3}));
    EXPECT_EQ(board.Kinds(1), (std::vector<int>{3, 7}));
}

TEST_F(MoveRules, AHiddenPieceStopsTheRunAndShowsAtTheTouch)
{
    // The last argument hides the pieces below the top: 2 and the lower 5 start hidden, the upper
    // 5 is visible.
    Board board = Make(Layout("2", 4), {{2, 5, 5}, {}}, true);
    EXPECT_TRUE(board.Container(0).ContainPieces()->Items()[1]->IsHidden());
    EXPECT_FALSE(board.Container(0).ContainPieces()->Items()[2]->IsHidden());
    board.Tap(0);
    board.Tap(1);
    // The lower 5 matches and the target has room, but it is still hidden when the run is worked
    // out, so only one piece moves.
    EXPECT_EQ(board.Kinds(1), (std::vector<int>{5}));
    EXPECT_EQ(board.Kinds(0), (std::vector<int>{2, 5}));
    // Checked without Settle: the new top is revealed by the touch itself, not by the landing.
    EXPECT_FALSE(board.Container(0).Top()->IsHidden());
    EXPECT_TRUE(board.Container(0).ContainPieces()->Items()[0]->IsHidden());

    // A reset keeps it revealed.
    board.Presenter->ResetPuzzle();
    EXPECT_EQ(board.Kinds(0), (std::vector<int>{2, 5, 5}));
    EXPECT_FALSE(board.Container(0).ContainPieces()->Items()[1]->IsHidden());
    EXPECT_TRUE(board.Container(0).ContainPieces()->Items()[0]->IsHidden());
    EXPECT_TRUE(RestsWhereTheModelSays(board));
}

TEST_F(MoveRules, TheSolvingTouchPublishesClearOnceWhenItsLastPieceLands)
{
    // Moving the single 4 fills container 0 and leaves the other two empty, so this one put solves
    // the board.
    Board board = Make(Layout("3", 3, 0), {{4, 4}, {4}, {}});
    board.Tap(1);
    board.Tap(0);
    // The model is already solved here, but the message waits for the piece to land.
    EXPECT_EQ(Clears, 0);
    EXPECT_FALSE(board.View(0).ClearEffectsShown());
    Settle();
    EXPECT_EQ(Clears, 1);
    EXPECT_TRUE(board.View(0).ClearEffectsShown());
    EXPECT_TRUE(board.Presenter->IsGameClear());

    // Later touches are ignored, and the add-container item publishes nothing more.
    board.Tap(0);
    EXPECT_FALSE(board.Model().IsPicking);
    // Gives the player two items, so that a shortage cannot be the reason why no container is
    // added.
    board.Model().CurrentAddContainerItemRemainCount.SetValue(2);
    board.Presenter->AddContainer();
    EXPECT_EQ(Clears, 1);
    EXPECT_EQ(board.Model().CurrentAddedContainerCount, 0);
}

TEST_F(MoveRules, AddingAContainerWhileTheSolvingPiecesFlyPublishesAtOnce)
{
    Board board = Make(Layout("3", 3, 0), {{4, 4}, {4}, {}});
    board.Model().CurrentAddContainerItemRemainCount.SetValue(2);
    board.Tap(1);
    board.Tap(0);
    // The press finds the model solved while the piece is still in the air. It publishes the
    // message in place of adding a container, whose view stays inactive.
    board.Presenter->AddContainer();
    EXPECT_EQ(Clears, 1);
    EXPECT_FALSE(board.Stage->AddedContainerView()->Object().ActiveSelf());
    Settle();
    // The landing must not publish a second time.
    EXPECT_EQ(Clears, 1);
}

TEST_F(MoveRules, TheAddedContainerGrowsASeatPerUseAndKeepsItsSizeOnReset)
{
    // Seven containers take indices 0 to 6, so the added one becomes index 7.
    Board board = Make(Layout("4 3", 3, 1), {{1, 2, 3}, {2, 3, 1}, {3, 1, 2}, {1, 2}, {3}, {}, {}});
    board.Model().CurrentAddContainerItemRemainCount.SetValue(5);
    for (int use = 1; use <= 3; ++use)
    {
        board.Presenter->AddContainer();
        EXPECT_EQ(board.Model().CurrentAddedContainerCount, use);
        // The first use adds the container with one seat and each later use adds a seat, up to the
        // capacity of 3.
        EXPECT_EQ(board.Model().PieceContainers.back()->MaxPieceCount(), use);
    }
    EXPECT_TRUE(board.Model().IsReachedMaxAddContainer());
    // Three uses out of five leave two.
    EXPECT_EQ(board.Model().CurrentAddContainerItemRemainCount.Value(), 2);
    auto& added = *board.Model().PieceContainers.back();
    EXPECT_EQ(added.ContainerIndex(), 7);

    board.Tap(0);
    board.Tap(7);
    EXPECT_EQ(board.Kinds(7), (std::vector<int>{3}));
    // The reset sends the 3 back to container 0 and empties the history, but the seats already
    // paid for stay and no undo is spent.
    board.Presenter->ResetPuzzle();
    EXPECT_TRUE(board.Kinds(7).empty());
    EXPECT_EQ(added.MaxPieceCount(), 3);
    EXPECT_EQ(board.Model().CacheOrderCount(), 0);
    EXPECT_EQ(board.Model().CurrentRevertItemRemainCount.Value(), 5);
    EXPECT_EQ(board.Kinds(0), (std::vector<int>{1, 2, 3}));
    Settle();
    EXPECT_TRUE(RestsWhereTheModelSays(board));
}

TEST_F(MoveRules, OnASpecialStageTheAddedContainerIsFullSizeAtOnce)
{
    Board board = Make(Layout("3", 4, 0), {{1}, {2}, {}}, false, true);
    board.Model().CurrentAddContainerItemRemainCount.SetValue(1);
    board.Presenter->AddContainer();
    // One use gives all 4 seats, so the maximum is reached without the growth by single seats.
    EXPECT_EQ(board.Model().PieceContainers.back()->MaxPieceCount(), 4);
    EXPECT_TRUE(board.Model().IsReachedMaxAddContainer());
}

TEST_F(MoveRules, ABoardThatStartsSolvedPublishesWhenTheItemIsPressed)
{
    // Every container is complete or empty, so no piece can be picked and no landing will ever
    // announce the clear. The item press has to do it.
    Board board = Make(Layout("3", 3, 0), {{2, 2, 2}, {}, {5, 5, 5}});
    board.Tap(0);
    EXPECT_FALSE(board.Model().IsPicking);
    board.Presenter->AddContainer();
    EXPECT_EQ(Clears, 1);
}

TEST_F(MoveRules, UndoWithAnEmptyHistoryOnlyLowersTheOrder)
{
    Board board = Make(Layout("2", 3), {{1}, {}});
    board.Presenter->RevertPieces();
    // The order drops from 0 to -1 even though there is nothing to take back.
    EXPECT_EQ(board.Model().CurrentCacheOrder(), -1);
    // Stops the test when nothing was logged, since the next line reads the first error.
    ASSERT_EQ(Errors.size(), 1u);
    EXPECT_THAT(Errors[0], ::testing::HasSubstr("キャッシュがない状態でRevertItemが使用されました"));
}
