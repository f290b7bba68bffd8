#include "puzzle/solver/Solver.h"
#include "puzzle/solver/PieceRandomAllocator.h"
#include "puzzle/solver/RandomSource.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <algorithm>
#include <deque>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

using TessarySolver::Board;
using TessarySolver::BoardState;
using TessarySolver::Move;
using TessarySolver::SolveMethod;
using TessarySolver::Solver;
using TessarySolver::SolveResult;

namespace
{
struct Searched
{
    SolveResult Result;
    std::vector<Move> Moves;
    size_t Expanded = 0;
};

// The search step by step as the rule describes it, over state objects, with the visited set keyed by the
// states' texts, which are equal exactly when the boards are.
Searched SearchOverStates(int capacity, const Board& board, bool sort, SolveMethod method, int maxLoopCount)
{
    const BoardState initial(capacity, board, sort);
    const auto key = [sort](const BoardState& s) { return sort ? s.ToSortedString() : s.ToString(); };
    struct Parent
    {
        int From;
        int To;
        std::string Key;
        BoardState State;
    };
    std::deque<BoardState> frontier = {initial};
    std::unordered_set<std::string> visited = {key(initial)};
    std::unordered_map<std::string, Parent> parents;
    Searched searched{SolveResult::Checkmate, {}};
    std::optional<BoardState> last;
    for (int n = 0;; ++n)
    {
        if (frontier.empty())
        {
            searched.Result = SolveResult::Checkmate;
            break;
        }
        last = method == SolveMethod::DFS ? frontier.back() : frontier.front();
        method == SolveMethod::DFS ? frontier.pop_back() : frontier.pop_front();
        if (last->IsGoal())
        {
            searched.Result = SolveResult::Solved;
            break;
        }
        for (const Move& move : last->EnumerateNextStates())
        {
            const std::string next = key(move.NextState);
            if (visited.insert(next).second)
            {
                parents.emplace(next, Parent{move.From, move.To, key(*last), move.NextState});
                frontier.push_back(move.NextState);
            }
        }
        ++searched.Expanded;
        if (n > maxLoopCount)
        {
            return {SolveResult::LoopOver, {}, searched.Expanded};
        }
    }
    for (std::string k = key(*last); k != key(initial);)
    {
        const Parent& parent = parents.at(k);
        searched.Moves.push_back({parent.From, parent.To, parent.State});
        k = parent.Key;
    }
    std::reverse(searched.Moves.begin(), searched.Moves.end());
    return searched;
}

Board Deal(int colors, int containers, int capacity, int seed)
{
    TessarySolver::SeededRandomSource random(seed);
    TessarySolver::PieceRandomAllocator allocator(random);
    std::vector<int> kinds;
    for (int kind = 1; kind <= colors; ++kind)
    {
        kinds.push_back(kind);
    }
    allocator.SetColors(kinds);
    allocator.SetContainerCount(containers);
    allocator.SetContainerCapacity(capacity);
    return allocator.AllocateRandomWithoutSolve();
}

// Takes one piece of `kind` off, so that kind can never fill a container.
Board WithoutOne(Board board, int kind)
{
    for (auto& container : board)
    {
        if (const auto piece = std::find(container.begin(), container.end(), kind); piece != container.end())
        {
            container.erase(piece);
            break;
        }
    }
    return board;
}
} // namespace

TEST(Solver, FindsTheSameLinesAsASearchOverStateObjects)
{
    struct Case
    {
        const char* Name;
        int Capacity;
        Board Pieces;
        int MaxLoopCount;
    };
    Board tall(3);
    for (int kind = 1; kind <= 18; ++kind)
    {
        tall[kind % 2].push_back(kind);
    }
    const std::vector<Case> cases = {
        {"three colours", 4, Deal(3, 5, 4, 1), 20000},
        {"three colours again", 4, Deal(3, 5, 4, 2), 20000},
        {"five colours of three", 3, Deal(5, 7, 3, 3), 3000},
        {"twelve colours on fourteen", 4, Deal(12, 14, 4, 4), 1500},
        {"one colour short", 3, WithoutOne(Deal(2, 3, 3, 5), 2), 20000},
        {"one colour short, more room", 4, WithoutOne(Deal(3, 5, 4, 6), 3), 20000},
        {"twins and empties", 3, {{1, 2}, {1, 2}, {2, 1}, {}, {}, {1, 2}}, 20000},
        {"no move at all", 2, {{1, 2}, {2, 1}}, 20000},
        {"solved already", 2, {{1, 1}, {}, {2, 2}}, 20000},
        {"lanes longer than a word", 10, tall, 400},
    };
    std::set<SolveResult> results;
    for (const Case& c : cases)
    {
        for (const SolveMethod method : {SolveMethod::DFS, SolveMethod::BFS})
        {
            for (const bool sort : {false, true})
            {
                SCOPED_TRACE(std::string(c.Name) + (method == SolveMethod::DFS ? " DFS" : " BFS") +
                             (sort ? " sorted" : ""));
                Solver solver(c.Capacity, c.Pieces, sort);
                const auto outcome = solver.Solve(method, c.MaxLoopCount);
                const Searched expected = SearchOverStates(c.Capacity, c.Pieces, sort, method, c.MaxLoopCount);
                results.insert(outcome.Result);

                ASSERT_EQ(outcome.Result, expected.Result);
                EXPECT_EQ(solver.LastStatistics().Expanded, expected.Expanded);
                ASSERT_EQ(outcome.Moves.size(), expected.Moves.size());
                BoardState state(c.Capacity, c.Pieces, sort);
                for (size_t i = 0; i < outcome.Moves.size(); ++i)
                {
                    const Move& move = outcome.Moves[i];
                    EXPECT_EQ(move.From, expected.Moves[i].From) << i;
                    EXPECT_EQ(move.To, expected.Moves[i].To) << i;
                    // The line replays move by move to exactly the boards it lists.
                    state = state.BuildNextState(move.From, move.To);
                    EXPECT_EQ(move.NextState.PieceNumbers(), state.PieceNumbers()) << i;
                }
                EXPECT_EQ(state.IsGoal(), outcome.Result == SolveResult::Solved);
            }
        }
    }
    EXPECT_EQ(results.size(), 3u) << "the table should reach every result";
}

TEST(Solver, BreadthFirstFindsTheShortestLine)
{
    // Two mixed containers and one empty: the shortest line takes 6 moves.
    const Board pieces = {{1, 2, 1}, {2, 1, 2}, {}};
    Solver solver(3, pieces, false);
    const auto breadth = solver.Solve(SolveMethod::BFS, 100000);
    ASSERT_EQ(breadth.Result, SolveResult::Solved);
    const auto depth = solver.Solve(SolveMethod::DFS, 100000);
    ASSERT_EQ(depth.Result, SolveResult::Solved);
    EXPECT_LE(breadth.Moves.size(), depth.Moves.size());
    EXPECT_EQ(breadth.Moves.size(), 6u);
}

TEST(Solver, EdgesOfTheSearch)
{
    // Solved from the start: nothing is expanded and the line is empty.
    Solver solved(2, {{1, 1}, {}, {2, 2}}, false);
    const auto atOnce = solved.Solve(SolveMethod::DFS, 0);
    EXPECT_EQ(atOnce.Result, SolveResult::Solved);
    EXPECT_TRUE(atOnce.Moves.empty());
    EXPECT_EQ(solved.LastStatistics().Expanded, 0u);

    for (const Board& empty : {Board{}, Board{{}, {}}})
    {
        Solver nothing(4, empty, true);
        EXPECT_EQ(nothing.Solve(SolveMethod::BFS, 0).Result, SolveResult::Solved);
        EXPECT_TRUE(nothing.InitialState().Equals(&nothing.InitialState()));
    }

    // No legal move and no goal: one expansion, then nothing is left.
    Solver stuck(2, {{1, 2}, {2, 1}}, true);
    const auto checkmate = stuck.Solve(SolveMethod::BFS, 100);
    EXPECT_EQ(checkmate.Result, SolveResult::Checkmate);
    EXPECT_TRUE(checkmate.Moves.empty());
    EXPECT_EQ(stuck.LastStatistics().Expanded, 1u);

    // The bound is tested after each expansion on the count before it: maxLoopCount + 2 expansions.
    Solver large(4, WithoutOne(Deal(12, 14, 4, 7), 12), false);
    for (const int bound : {-1, 0, 1, 7, 250})
    {
        for (const SolveMethod method : {SolveMethod::DFS, SolveMethod::BFS})
        {
            const auto over = large.Solve(method, bound);
            EXPECT_EQ(over.Result, SolveResult::LoopOver) << bound;
            EXPECT_TRUE(over.Moves.empty());
            EXPECT_EQ(large.LastStatistics().Expanded, static_cast<size_t>(bound + 2)) << bound;
        }
    }
}

TEST(Solver, RefusesOverfullContainersAndUnknownMethods)
{
    try
    {
        Solver solver(4, {{1, 1, 1, 1, 1}, {}}, false);
        FAIL() << "a container of 5 passed a capacity of 4";
    }
    catch (const std::invalid_argument& e)
    {
        EXPECT_STREQ(e.what(), "ピース数が Capacity を超えています。ゼロ埋めのデータがあれば取り除いてください。");
    }
    EXPECT_NO_THROW(Solver(4, {{1, 1, 1, 1}, {}}, false));

    Solver solver(4, {{1, 1, 1, 1}, {}}, false);
    EXPECT_THROW(solver.Solve(static_cast<SolveMethod>(2), 10), std::out_of_range);
    EXPECT_THROW(solver.Solve(static_cast<SolveMethod>(-1), 10), std::out_of_range);
}

TEST(Solver, ResultAndMethodNames)
{
    EXPECT_EQ(TessarySolver::ToString(SolveResult::Solved), "Solved");
    EXPECT_EQ(TessarySolver::ToString(SolveResult::Checkmate), "Checkmate");
    EXPECT_EQ(TessarySolver::ToString(SolveResult::LoopOver), "LoopOver");
    EXPECT_EQ(TessarySolver::ToString(SolveMethod::DFS), "DFS");
    EXPECT_EQ(TessarySolver::ToString(SolveMethod::BFS), "BFS");
}

TEST(Solver, HundredThousandExpansionsOnFourteenContainersStayUnder100MB)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's shadow memory and quarantine count towards the peak";
#endif
    // Never solvable, so every search runs the whole bound. The process is fresh, so its peak is the searches'.
    const Board board = WithoutOne(Deal(12, 14, 4, 2024), 12);
    for (const bool sort : {true, false})
    {
        for (const SolveMethod method : {SolveMethod::DFS, SolveMethod::BFS})
        {
            Solver solver(4, board, sort);
            ASSERT_EQ(solver.Solve(method, 100000 - 2).Result, SolveResult::LoopOver);
            ASSERT_EQ(solver.LastStatistics().Expanded, 100000u);
        }
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    EXPECT_LT(usage.ru_maxrss, 100 * 1024) << "peak resident kilobytes";
}
