#include "puzzle/solver/StateTable.h"

#include "puzzle/solver/BoardLayout.h"

#include <gtest/gtest.h>

#include <vector>

using TessarySolver::Board;
using TessarySolver::BoardLayout;
using TessarySolver::StateTable;

namespace
{
uint32_t Add(StateTable& table, const BoardLayout& layout, const Board& board, uint64_t hash, uint32_t parent)
{
    layout.Pack(board, table.Candidate());
    return table.Add(hash, parent);
}
} // namespace

TEST(StateTable, BoardsDecideEqualityNotHashes)
{
    const Board first = {{1, 2}, {3}, {}};
    const BoardLayout layout(3, first);
    StateTable table(layout, false);

    // Every board gets the same hash here, as if they all collided.
    ASSERT_EQ(Add(table, layout, first, 7, StateTable::NoState), 0u);
    EXPECT_EQ(Add(table, layout, {{1}, {3, 2}, {}}, 7, 0), 1u);
    EXPECT_EQ(Add(table, layout, {{1}, {3}, {2}}, 7, 0), 2u);
    EXPECT_EQ(Add(table, layout, {{3}, {1, 2}, {}}, 7, 0), 3u); // a permutation counts without sorting
    EXPECT_EQ(Add(table, layout, first, 7, 2), StateTable::NoState);
    EXPECT_EQ(Add(table, layout, {{1}, {3}, {2}}, 7, 1), StateTable::NoState);
    EXPECT_EQ(table.Count(), 4u);
    EXPECT_EQ(table.Parent(0), StateTable::NoState);
    EXPECT_EQ(table.Parent(3), 0u);

    StateTable sorted(layout, true);
    ASSERT_EQ(Add(sorted, layout, first, 7, StateTable::NoState), 0u);
    EXPECT_EQ(Add(sorted, layout, {{3}, {1, 2}, {}}, 7, 0), StateTable::NoState);
    EXPECT_EQ(Add(sorted, layout, {{}, {3}, {1, 2}}, 7, 0), StateTable::NoState);
    EXPECT_EQ(Add(sorted, layout, {{2, 1}, {3}, {}}, 7, 0), 1u);
}

TEST(StateTable, ManyCollidingStatesKeepTheirWordsAndParentsThroughGrowth)
{
    // Boards of one container of up to 12 pieces of two kinds: 2^13 - 1 distinct boards, all with one hash
    // tag, across blocks and several growths of the set.
    Board longest = {std::vector<int>(12, 1)};
    longest[0][0] = 2;
    const BoardLayout layout(12, longest);
    StateTable table(layout, false);
    std::vector<Board> boards;
    for (int height = 0; height <= 12; ++height)
    {
        for (int bits = 0; bits < (1 << height); ++bits)
        {
            Board board(1);
            for (int i = 0; i < height; ++i)
            {
                board[0].push_back(1 + (bits >> i & 1));
            }
            boards.push_back(board);
        }
    }
    for (size_t i = 0; i < boards.size(); ++i)
    {
        // Parents change every third state, so the parent runs are short.
        ASSERT_EQ(Add(table, layout, boards[i], uint64_t{5} << 32 | i, static_cast<uint32_t>(i / 3)), i);
    }
    for (size_t i = 0; i < boards.size(); ++i)
    {
        EXPECT_EQ(layout.Unpack(table.Words(static_cast<uint32_t>(i))), boards[i]);
        EXPECT_EQ(table.Parent(static_cast<uint32_t>(i)), i / 3);
        ASSERT_EQ(Add(table, layout, boards[i], uint64_t{5} << 32 | 99, 0), StateTable::NoState);
    }
}
