#include "puzzle/solver/PieceRandomAllocator.h"
#include "framework/Utility.h"

#include "puzzle/solver/RandomSource.h"
#include "puzzle/solver/Solver.h"

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <string>
#include <utility>
#include <vector>

using TessarySolver::AllocationTimeoutError;
using TessarySolver::Board;
using TessarySolver::PieceRandomAllocator;
using TessarySolver::SeededRandomSource;

namespace
{
struct Logged
{
    std::vector<std::string> Infos;
    std::vector<std::string> Warnings;

    PieceRandomAllocator::LogSink Sink()
    {
        return [this](PieceRandomAllocator::LogLevel level, const std::string& text)
        { (level == PieceRandomAllocator::LogLevel::Warning ? Warnings : Infos).push_back(text); };
    }
};

std::map<int, int> CountKinds(const Board& board)
{
    std::map<int, int> counts;
    for (const auto& container : board)
    {
        for (int kind : container)
        {
            ++counts[kind];
        }
    }
    return counts;
}

// The log line with each run of digits as "#", so that times and counts compare as their shape.
std::string Shape(const std::string& line)
{
    std::string shape;
    for (size_t i = 0; i < line.size(); ++i)
    {
        const bool digit = std::isdigit(static_cast<unsigned char>(line[i])) != 0;
        if (!digit)
        {
            shape += line[i];
        }
        else if (i == 0 || !std::isdigit(static_cast<unsigned char>(line[i - 1])))
        {
            shape += '#';
        }
    }
    return shape;
}

// Answers Range from a script and records what was asked.
class ScriptedRandom final : public TessarySolver::RandomSource
{
public:
    explicit ScriptedRandom(std::vector<int> answers)
        : _answers(std::move(answers))
    {
    }
    int Range(int minInclusive, int maxExclusive) override
    {
        Asked.emplace_back(minInclusive, maxExclusive);
        return _answers.at(_next++);
    }
    std::vector<std::pair<int, int>> Asked;

private:
    std::vector<int> _answers;
    size_t _next = 0;
};
} // namespace

TEST(PieceRandomAllocator, DealsFillOneContainerPerColourAndLeaveTheRestEmpty)
{
    SeededRandomSource random(11);
    Logged log;
    PieceRandomAllocator allocator(random, log.Sink());
    allocator.SetColors({1, 2, 3});
    const Board deal = allocator.AllocateRandom();

    ASSERT_EQ(deal.size(), 11u);
    for (size_t i = 0; i < deal.size(); ++i)
    {
        EXPECT_EQ(deal[i].size(), i < 3 ? 4u : 0u) << i;
    }
    EXPECT_EQ(CountKinds(deal), (std::map<int, int>{{1, 4}, {2, 4}, {3, 4}}));
    EXPECT_TRUE(log.Infos.empty()) << "no solver run without OnlySolvable";

    // The same seed deals the same board again.
    SeededRandomSource again(11);
    PieceRandomAllocator replay(again);
    replay.SetColors({1, 2, 3});
    EXPECT_EQ(replay.AllocateRandom(), deal);
}

TEST(PieceRandomAllocator, TooLittleRoomRaisesTheContainerCount)
{
    SeededRandomSource random(3);
    Logged log;
    PieceRandomAllocator allocator(random, log.Sink());
    allocator.SetColors({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    const Board deal = allocator.AllocateRandomWithoutSolve();

    EXPECT_EQ(log.Warnings, std::vector<std::string>{"PieceRandomAllocator: ピースを置くスペースが足りません。"});
    EXPECT_EQ(allocator.ContainerCount(), 12);
    ASSERT_EQ(deal.size(), 12u);
    for (const auto& container : deal)
    {
        EXPECT_EQ(container.size(), 4u);
    }
    EXPECT_EQ(CountKinds(deal).size(), 12u);
}

TEST(PieceRandomAllocator, OnlySolvableDealsAreSolvedAndLogged)
{
    SeededRandomSource random(5);
    Logged log;
    PieceRandomAllocator allocator(random, log.Sink());
    allocator.SetColors({1, 2, 3, 4, 5, 6, 7, 8, 9});
    allocator.SetOnlySolvable(true);
    allocator.SetSolveMethod(TessarySolver::SolveMethod::BFS);
    allocator.SetAllocationTimeout(30);
    const Board deal = allocator.AllocateRandom();

    TessarySolver::Solver solver(4, deal, true);
    EXPECT_EQ(solver.Solve(TessarySolver::SolveMethod::BFS, 100000).Result, TessarySolver::SolveResult::Solved);
    ASSERT_FALSE(log.Infos.empty());
    EXPECT_EQ(Shape(log.Infos.back()), "result: Solved, steps: #, time: #ms");
    EXPECT_EQ(log.Infos.back().find("steps: 0,"), std::string::npos) << "a mixed deal takes moves";
}

TEST(PieceRandomAllocator, TimeOutsCountTheDealsTried)
{
    SeededRandomSource random(1);
    PieceRandomAllocator allocator(random);
    allocator.SetColors({1, 2});
    allocator.SetAllocationTimeout(0);
    try
    {
        allocator.AllocateRandom();
        FAIL() << "a time-out of 0 dealt a board";
    }
    catch (const AllocationTimeoutError& e)
    {
        EXPECT_EQ(e.TriedCount(), 0);
        EXPECT_STREQ(e.what(), "タイムアウトしました; triedCount=0");
    }

    // A bound of -1 stops every search after its first expansion, so no mixed deal is ever shown solvable.
    Logged log;
    PieceRandomAllocator hopeless(random, log.Sink());
    hopeless.SetColors({1, 2, 3, 4, 5});
    hopeless.SetOnlySolvable(true);
    hopeless.SetSolverMaxLoopCount(-1);
    hopeless.SetAllocationTimeout(0.05f);
    try
    {
        hopeless.AllocateRandom();
        FAIL() << "a hopeless search dealt a board";
    }
    catch (const AllocationTimeoutError& e)
    {
        EXPECT_GE(e.TriedCount(), 1);
        EXPECT_EQ(e.TriedCount(), static_cast<int>(log.Infos.size()));
        EXPECT_EQ(std::string(e.what()), "タイムアウトしました; triedCount=" + std::to_string(e.TriedCount()));
        EXPECT_EQ(Shape(log.Infos.front()), "result: LoopOver, steps: #, time: #ms");
        EXPECT_EQ(log.Infos.front().find("result: LoopOver, steps: 0, time: "), 0u);
    }
}

TEST(PieceRandomAllocator, ShuffleSwapsEachPlaceFromTheEndWithOneAtOrBeforeIt)
{
    ScriptedRandom random({0, 2, 2, 0});
    std::vector<int> items = {10, 20, 30, 40, 50};
    framework::Utility::Shuffle(items, random);
    EXPECT_EQ(random.Asked, (std::vector<std::pair<int, int>>{{0, 5}, {0, 4}, {0, 3}, {0, 2}}));
    // Swaps 4 with 0, 3 with 2, 2 with itself, 1 with 0.
    EXPECT_EQ(items, (std::vector<int>{20, 50, 40, 30, 10}));
}

TEST(PieceRandomAllocator, RowsArePaddedToEightCells)
{
    struct Case
    {
        Board Allocation;
        std::string Rows;
    };
    const std::vector<Case> cases = {
        {{{5, 7}}, "5\t7\t0\t0\t0\t0\t0\t0"},
        {{{1, 2, 3}, {}}, "1\t2\t3\t0\t0\t0\t0\t0\n0\t0\t0\t0\t0\t0\t0\t0"},
        {{{1, 2, 3, 4, 5, 6, 7, 8, 9}}, "1\t2\t3\t4\t5\t6\t7\t8\t9"},
        {{}, ""},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(PieceRandomAllocator::FormatAllocationAsTsv(c.Allocation), c.Rows);
    }
}
