#include "puzzle/solver/BoardState.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

using TessarySolver::Board;
using TessarySolver::BoardState;

TEST(BoardState, TextsListContainersInOrderOrSorted)
{
    struct Case
    {
        Board Pieces;
        std::string Text;
        std::string Sorted;
    };
    const std::vector<Case> cases = {
        {{{1, 2}, {}, {3}}, "1,2,\n\n3,\n", "\n1,2\n3"},
        {{{3}, {1, 2}, {}}, "3,\n1,2,\n\n", "\n1,2\n3"},
        {{{}, {}}, "\n\n", "\n"},
        {{}, "", ""},
        // String order, not number order: "10" sorts before "9", and "-1" before both.
        {{{9}, {10, 10}, {-1}}, "9,\n10,10,\n-1,\n", "-1\n10,10\n9"},
    };
    for (const Case& c : cases)
    {
        const BoardState state(4, c.Pieces, false);
        EXPECT_EQ(state.ToString(), c.Text);
        EXPECT_EQ(state.ToSortedString(), c.Sorted);
        EXPECT_EQ(state.PieceNumbers(), c.Pieces);
    }
}

TEST(BoardState, MoveRuleAndClearedContainers)
{
    // 0: a full set of one kind   1: full, mixed   2: room, top 2   3: empty   4: room, top 1   5: one piece 2
    const Board pieces = {{5, 5, 5}, {1, 2, 1}, {1, 2}, {}, {2, 1}, {2}};
    const BoardState state(3, pieces, false);
    struct Case
    {
        int From;
        int To;
        bool Allowed;
    };
    const std::vector<Case> cases = {
        {2, 5, true},   // onto its own kind
        {5, 2, true},   // the single piece onto its kind
        {2, 3, true},   // into an empty container
        {2, 4, false},  // onto another kind
        {2, 2, false},  // onto itself
        {3, 2, false},  // out of an empty container
        {4, 1, false},  // a full mixed container takes nothing
        {1, 3, true},   // but gives its top
        {0, 3, false},  // a cleared container gives nothing
        {4, 0, false},  // nor takes anything
        {-1, 3, false}, // indices outside the board are refused, not read
        {2, 6, false},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(state.CanMove(c.From, c.To), c.Allowed) << c.From << " -> " << c.To;
    }

    const std::vector<bool> cleared = {true, false, false, false, false, false};
    for (int i = 0; i < 6; ++i)
    {
        EXPECT_EQ(state.IsClearedContainer(i), cleared[i]) << i;
    }
    EXPECT_THROW(state.IsClearedContainer(6), std::out_of_range);
    EXPECT_THROW(state.IsClearedContainer(-1), std::out_of_range);
}

TEST(BoardState, GoalNeedsEveryContainerEmptyOrCleared)
{
    struct Case
    {
        Board Pieces;
        bool Goal;
    };
    const std::vector<Case> cases = {
        {{{1, 1, 1}, {}, {2, 2, 2}}, true},
        {{{}, {}}, true},
        {{{1, 1}, {1}}, false},          // one kind, but short of the capacity
        {{{1, 1, 2}, {2, 2, 1}}, false}, // full and mixed
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(BoardState(3, c.Pieces, false).IsGoal(), c.Goal) << BoardState(3, c.Pieces, false).ToString();
    }
}

TEST(BoardState, NextStatesComeInRuleOrderAndLeaveTheSourceAlone)
{
    const Board pieces = {{1, 2}, {2}, {}, {1, 1, 1}};
    const BoardState state(3, pieces, false);

    std::vector<std::pair<int, int>> expected;
    for (int from = 0; from < 4; ++from)
    {
        for (int to = 0; to < 4; ++to)
        {
            if (state.CanMove(from, to))
            {
                expected.emplace_back(from, to);
            }
        }
    }
    std::vector<std::pair<int, int>> seen;
    for (const auto& move : state.EnumerateNextStates())
    {
        seen.emplace_back(move.From, move.To);
        EXPECT_EQ(move.NextState, state.BuildNextState(move.From, move.To));
    }
    EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{0, 1}, {0, 2}, {1, 0}, {1, 2}}));
    EXPECT_EQ(seen, expected);

    const BoardState next = state.BuildNextState(0, 1);
    EXPECT_EQ(next.PieceNumbers(), (Board{{1}, {2, 2}, {}, {1, 1, 1}}));
    EXPECT_EQ(state.PieceNumbers(), pieces);
    EXPECT_THROW(state.BuildNextState(0, 3), std::invalid_argument);
    EXPECT_THROW(state.BuildNextState(2, 0), std::invalid_argument);
}

TEST(BoardState, EqualityFollowsTheComparisonFlag)
{
    const Board board = {{1, 2}, {}, {3}};
    const Board permuted = {{3}, {1, 2}, {}};
    const Board reversed = {{2, 1}, {}, {3}};
    struct Case
    {
        Board Other;
        bool SortMine;
        bool SortTheirs;
        bool Equal;
    };
    const std::vector<Case> cases = {
        {board, false, false, true},   {permuted, true, true, true}, {permuted, false, false, false},
        {reversed, true, true, false}, {board, true, false, false},  {{{1, 2}, {}, {3}, {}}, true, true, false},
    };
    for (const Case& c : cases)
    {
        const BoardState mine(4, board, c.SortMine);
        const BoardState theirs(4, c.Other, c.SortTheirs);
        EXPECT_EQ(mine.Equals(&theirs), c.Equal) << theirs.ToString();
        if (c.Equal)
        {
            EXPECT_EQ(mine.GetHashCode(), theirs.GetHashCode());
        }
    }

    // States that came out of one board share a layout and compare packed; the answer must be the same.
    const BoardState start(4, {{1, 2}, {}, {}}, true);
    const BoardState left = start.BuildNextState(0, 1);
    const BoardState right = start.BuildNextState(0, 2);
    EXPECT_TRUE(left.Equals(&right));
    EXPECT_FALSE(BoardState(4, {{1, 2}, {}, {}}, false).BuildNextState(0, 1) ==
                 BoardState(4, {{1, 2}, {}, {}}, false).BuildNextState(0, 2));

    const BoardState state(4, board, true);
    const BoardState twin(4, permuted, true);
    EXPECT_TRUE(state.Equals(&state));
    EXPECT_FALSE(state.Equals(static_cast<const BoardState*>(nullptr)));
    EXPECT_FALSE(state.Equals(static_cast<const TessarySolver::Object*>(nullptr)));
    struct NotAState : TessarySolver::Object
    {
        bool Equals(const Object*) const override { return true; }
        int32_t GetHashCode() const override { return 0; }
        std::string ToString() const override { return {}; }
    };
    const NotAState stranger;
    EXPECT_FALSE(state.Equals(static_cast<const TessarySolver::Object*>(&stranger)));
    EXPECT_TRUE(state.Equals(static_cast<const TessarySolver::Object*>(&twin)));

    const std::unordered_set<BoardState> set = {state, twin, BoardState(4, reversed, true)};
    EXPECT_EQ(set.size(), 2u);
}

TEST(BoardState, BoardsWhoseHashesCollideAreStillDifferent)
{
    // These two texts have the same 32-bit hash. Equality by hash alone would call them one state.
    const BoardState a(4, {{4, 4, 3}, {3}, {1, 1, 2, 2}, {4, 4}}, false);
    const BoardState b(4, {{3}, {3, 4, 4, 4}, {3, 3, 1, 3}, {4, 3, 1}}, false);
    ASSERT_EQ(a.GetHashCode(), b.GetHashCode());
    EXPECT_FALSE(a.Equals(&b));
    EXPECT_FALSE(a == b);
}

TEST(BoardState, ContainersTooTallForOneWordStillWork)
{
    // 20 places of 5 bits each take more than one 64-bit word per container.
    Board pieces(3);
    for (int kind = 1; kind <= 20; ++kind)
    {
        pieces[0].push_back(kind);
    }
    pieces[1] = {20, 20};
    const BoardState state(20, pieces, true);
    EXPECT_TRUE(state.CanMove(0, 1));
    EXPECT_TRUE(state.CanMove(0, 2));
    EXPECT_FALSE(state.CanMove(1, 0));
    EXPECT_FALSE(state.IsClearedContainer(0));

    const BoardState next = state.BuildNextState(0, 2);
    Board expected = pieces;
    expected[0].pop_back();
    expected[2] = {20};
    EXPECT_EQ(next.PieceNumbers(), expected);
    EXPECT_EQ(state.PieceNumbers(), pieces);

    std::swap(expected[0], expected[2]);
    const BoardState swapped(20, expected, true);
    EXPECT_TRUE(next.Equals(&swapped));
    EXPECT_FALSE(next.Equals(&state));
}
