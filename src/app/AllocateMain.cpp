// tessary-allocate: deals a random board for stage designers and prints it as stage content rows.
//
// The rows go to standard output, ready to paste into the sheet; everything else goes to standard error.
// Exit status: 0 with a board, 1 when no deal was shown solvable in time, 2 for options that make no board.
#include "puzzle/solver/PieceRandomAllocator.h"
#include "puzzle/solver/RandomSource.h"
#include "puzzle/solver/Solver.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace
{
using TessarySolver::PieceRandomAllocator;
using TessarySolver::SolveMethod;

constexpr int ExitTimedOut = 1;
constexpr int ExitBadOptions = 2;
// The stage content sheet has this many piece columns.
constexpr int RowCells = 8;

template <typename... Args>
int Fail(int status, fmt::format_string<Args...> format, Args&&... args)
{
    fmt::print(stderr, "tessary-allocate: {}\n", fmt::format(format, std::forward<Args>(args)...));
    return status;
}
} // namespace

// An exception that leaves here can only be the runtime failing (no memory, stderr closed); ending on it is right.
int main(int argc, char** argv) // NOLINT(bugprone-exception-escape)
{
    CLI::App app{"Deals a random board and prints it as stage content rows, one container a line."};
    std::vector<int> colors;
    int containers = 11;
    int capacity = 4;
    bool solvable = false;
    std::string methodName = "DFS";
    int maxLoops = 100000;
    float timeout = 3;
    std::optional<int32_t> seed;

    app.add_option("--colors", colors, "piece kinds, one per colour, e.g. 1,2,3")->delimiter(',');
    app.add_option("--containers", containers, "containers on the board; raised when the colours need more")
        ->capture_default_str();
    app.add_option("--capacity", capacity, "pieces per container, and pieces of each colour")->capture_default_str();
    app.add_flag("--solvable", solvable, "deal again until the solver solves the board");
    app.add_option("--method", methodName, "search order of the solver: DFS or BFS")
        ->check(CLI::IsMember({"DFS", "BFS"}, CLI::ignore_case))
        ->capture_default_str();
    app.add_option("--max-loops", maxLoops, "states the solver may expand per deal")->capture_default_str();
    app.add_option("--timeout", timeout, "seconds to keep dealing; checked between deals")->capture_default_str();
    app.add_option("--seed", seed, "replays the deal of an earlier run");
    try
    {
        app.parse(argc, argv);
    }
    catch (const CLI::ParseError& e)
    {
        return app.exit(e);
    }

    if (colors.empty())
    {
        return Fail(ExitBadOptions, "no colours given; name one piece kind per colour, e.g. --colors 1,2,3");
    }
    for (int color : colors)
    {
        if (color < 1)
        {
            return Fail(ExitBadOptions, "colour {} is no piece kind; kinds start at 1, and 0 marks an empty place",
                        color);
        }
    }
    if (capacity < 1)
    {
        return Fail(ExitBadOptions, "capacity {} holds no piece; a container holds at least 1", capacity);
    }
    if (capacity > RowCells)
    {
        fmt::print(stderr, "warning: a capacity of {} gives rows longer than the sheet's {} piece columns\n", capacity,
                   RowCells);
    }

    if (!seed)
    {
        seed = static_cast<int32_t>(std::random_device{}());
    }
    fmt::print(stderr, "seed: {}\n", *seed);

    TessarySolver::SeededRandomSource random(*seed);
    PieceRandomAllocator allocator(random,
                                   [](PieceRandomAllocator::LogLevel level, const std::string& text)
                                   {
                                       const bool warning = level == PieceRandomAllocator::LogLevel::Warning;
                                       fmt::print(stderr, "{}{}\n", warning ? "warning: " : "", text);
                                   });
    allocator.SetColors(colors);
    allocator.SetContainerCount(containers);
    allocator.SetContainerCapacity(capacity);
    allocator.SetOnlySolvable(solvable);
    allocator.SetSolverMaxLoopCount(maxLoops);
    allocator.SetAllocationTimeout(timeout);
    // The option check ignores case but leaves the text as typed.
    std::transform(methodName.begin(), methodName.end(), methodName.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    allocator.SetSolveMethod(methodName == "BFS" ? SolveMethod::BFS : SolveMethod::DFS);

    try
    {
        const TessarySolver::Board board = allocator.AllocateRandom();
        fmt::print("{}\n", PieceRandomAllocator::FormatAllocationAsTsv(board));
    }
    catch (const TessarySolver::AllocationTimeoutError& e)
    {
        return Fail(ExitTimedOut, "{} ({} s passed after {} deals; allow more with --timeout or --max-loops)", e.what(),
                    timeout, e.TriedCount());
    }
    catch (const std::exception& e)
    {
        return Fail(ExitBadOptions, "{}", e.what());
    }
    return 0;
}
