// The move rules that the stage proofs rest on, against the board model's own cases: a wrong rule here would
// let an unsolvable stage ship.
#include "support/StageRules.h"

#include <gtest/gtest.h>

#include <vector>

using testing_support::IsSolved;
using testing_support::Play;
using testing_support::PlayBoard;
using testing_support::SearchResult;
using testing_support::SolveStage;
using testing_support::StageRules;
using testing_support::StartBoard;

namespace
{

using Containers = std::vector<std::vector<int>>;

TEST(StageRules, PutsFollowCapacityColourAndCompletion)
{
    const StageRules rules;
    PlayBoard board = StartBoard(3, {{1, 2}, {1, 1}, {2, 2, 2}, {}, {1, 1, 1}}, false);
    EXPECT_EQ(Play(board, {0, 1}, rules), 0) << "a 2 onto a 1";
    EXPECT_EQ(Play(board, {0, 2}, rules), 0) << "into a full container";
    EXPECT_EQ(Play(board, {4, 3}, rules), 0) << "out of a complete container";
    EXPECT_EQ(Play(board, {3, 0}, rules), 0) << "out of an empty container";
    EXPECT_EQ(Play(board, {0, 0}, rules), 0) << "back into its own container";
    EXPECT_EQ(board.Containers, (Containers{{1, 2}, {1, 1}, {2, 2, 2}, {}, {1, 1, 1}})) << "refusals change nothing";

    EXPECT_EQ(Play(board, {0, 3}, rules), 1) << "anything goes into an empty container";
    EXPECT_EQ(Play(board, {0, 1}, rules), 1);
    EXPECT_EQ(board.Containers, (Containers{{}, {1, 1, 1}, {2, 2, 2}, {2}, {1, 1, 1}}));
    EXPECT_FALSE(IsSolved(board)) << "a lone 2 is not complete";

    const StageRules anyColour{false, true};
    PlayBoard mixed = StartBoard(3, {{1, 2}, {1}}, false);
    EXPECT_EQ(Play(mixed, {0, 1}, anyColour), 1);
    EXPECT_EQ(mixed.Containers, (Containers{{1}, {1, 2}}));
}

TEST(StageRules, RunsMoveWhatFitsAndStopAtOtherKindsAndCoveredPieces)
{
    const StageRules rules;
    PlayBoard board = StartBoard(4, {{1, 5, 5, 5}, {2, 5}}, false);
    EXPECT_EQ(Play(board, {0, 1}, rules), 2) << "the target fills up";
    EXPECT_EQ(board.Containers, (Containers{{1, 5}, {2, 5, 5, 5}}));

    PlayBoard mixed = StartBoard(4, {{3, 3, 7}, {3}}, false);
    EXPECT_EQ(Play(mixed, {0, 1}, StageRules{false, true}), 1) << "only the first piece's kind follows it";

    PlayBoard single = StartBoard(4, {{1, 5, 5, 5}, {}}, false);
    EXPECT_EQ(Play(single, {0, 1}, StageRules{true, false}), 1) << "without continuous moves";

    // The added container's first use brings one seat: it takes one piece of a run and is not complete
    // with it, though it is full.
    PlayBoard added = StartBoard(4, {{1, 5, 5, 5}, {5, 5, 5}, {}}, false);
    added.Seats = {4, 4, 1};
    EXPECT_EQ(Play(added, {0, 2}, rules), 1);
    EXPECT_FALSE(testing_support::IsComplete(added, 2));
    EXPECT_EQ(Play(added, {0, 2}, rules), 0) << "into its only seat, taken";
    EXPECT_EQ(Play(added, {2, 1}, rules), 1) << "out again onto its kind";
    EXPECT_TRUE(testing_support::IsComplete(added, 1));

    // A covered piece of the same kind stops the run, and shows once it is on top.
    PlayBoard hidden = StartBoard(4, {{1, 5, 5, 5}, {}}, true);
    EXPECT_EQ(hidden.Covered, (std::vector<int>{3, 0}));
    EXPECT_EQ(Play(hidden, {0, 1}, rules), 1);
    EXPECT_EQ(hidden.Covered, (std::vector<int>{2, 0}));
    EXPECT_EQ(Play(hidden, {0, 1}, rules), 1);
    EXPECT_EQ(Play(hidden, {0, 1}, rules), 1);
    EXPECT_EQ(hidden.Containers, (Containers{{1}, {5, 5, 5}}));
    EXPECT_EQ(hidden.Covered, (std::vector<int>{0, 0}));
}

TEST(StageRules, SearchFindsALineOrShowsThereIsNone)
{
    const StageRules rules;
    // Two kinds, no free seat to turn in: nothing can ever move.
    const SearchResult stuck = SolveStage(StartBoard(2, {{1, 2}, {2, 1}}, false), rules, 1000);
    EXPECT_EQ(stuck.Result, SearchResult::Outcome::Unsolvable);

    // Solvable only by parking a piece in the empty container first.
    const PlayBoard start = StartBoard(3, {{1, 1, 2}, {2, 2, 1}, {}}, false);
    const SearchResult solved = SolveStage(start, rules, 1000);
    ASSERT_EQ(solved.Result, SearchResult::Outcome::Solved);
    PlayBoard board = start;
    for (const auto& touch : solved.Line)
    {
        ASSERT_GT(Play(board, touch, rules), 0);
    }
    EXPECT_TRUE(IsSolved(board));

    EXPECT_EQ(SolveStage(StartBoard(4, {{1, 2, 1, 2}, {2, 1, 2, 1}, {}, {}}, false), rules, 2).Result,
              SearchResult::Outcome::OutOfBound);
}

} // namespace
