/*
 * Deals shuffled pieces into containers and, when only solvable deals are wanted, repeats until
 * the solver reports one as solved or time runs out. AllocateRandom drives the loop, taking each
 * deal from AllocateRandomWithoutSolve and passing it to CanSolve. Dealing and solving share the
 * same settings, and a deal that lacks room raises the container count for later ones.
 */
#include "puzzle/solver/PieceRandomAllocator.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <utility>

#include "framework/Utility.h"

namespace TessarySolver
{
namespace
{
using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}
} // namespace

AllocationTimeoutError::AllocationTimeoutError(int triedCount)
    : std::runtime_error("タイムアウトしました; triedCount=" + std::to_string(triedCount))
    , _triedCount(triedCount)
{
}

PieceRandomAllocator::PieceRandomAllocator(RandomSource& random, LogSink log)
    : _random(random)
    , _log(std::move(log))
{
}

Board PieceRandomAllocator::AllocateRandom()
{
    const Clock::time_point start = Clock::now();
    int tried = 0;
    while (true)
    {
        // Tested before every deal, even when any deal will do, so a time-out of 0 throws at once
        // with a count of 0.
        if (SecondsSince(start) >= _allocationTimeout)
        {
            throw AllocationTimeoutError(tried);
        }
        Board deal = AllocateRandomWithoutSolve();
        if (!_onlySolvable)
        {
            return deal;
        }
        ++tried;
        if (CanSolve(deal))
        {
            return deal;
        }
    }
}

Board PieceRandomAllocator::AllocateRandomWithoutSolve()
{
    std::vector<int> pieces;
    for (int color : _colors)
    {
        pieces.insert(pieces.end(), static_cast<size_t>(std::max(_containerCapacity, 0)), color);
    }
    const auto pieceCount = static_cast<int64_t>(pieces.size());
    // Pieces exist only for a capacity of 1 or more, so the division below is safe.
    if (pieceCount > 0 && int64_t{_containerCount} * _containerCapacity < pieceCount)
    {
        Log(LogLevel::Warning, "PieceRandomAllocator: ピースを置くスペースが足りません。");
        // Rounds up: 3 colours of 4 make 12 pieces, and 2 containers hold only 8, so the count
        // becomes (12 + 3) / 4 = 3.
        _containerCount = static_cast<int>((pieceCount + _containerCapacity - 1) / _containerCapacity);
        return AllocateRandom();
    }

    Board allocation(static_cast<size_t>(std::max(_containerCount, 0)));
    framework::Utility::Shuffle(pieces, _random);
    const auto colorCount = static_cast<int>(_colors.size());
    for (int piece : pieces)
    {
        // Only the first colorCount containers are drawn from. Their room equals the number of
        // pieces exactly, so one below capacity remains for every piece and the redraw can end.
        int index = _random.Range(0, colorCount);
        while (static_cast<int>(allocation[index].size()) >= _containerCapacity)
        {
            index = _random.Range(0, colorCount);
        }
        allocation[index].push_back(piece);
    }
    return allocation;
}

bool PieceRandomAllocator::CanSolve(const Board& allocation)
{
    Solver solver(_containerCapacity, allocation, true);
    const Clock::time_point start = Clock::now();
    const SolveOutcome outcome = solver.Solve(_solveMethod, _solverMaxLoopCount);
    const auto milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
    Log(LogLevel::Info, "result: " + std::string(ToString(outcome.Result)) + ", steps: " +
                            std::to_string(outcome.Moves.size()) + ", time: " + std::to_string(milliseconds) + "ms");
    return outcome.Result == SolveResult::Solved;
}

std::string PieceRandomAllocator::FormatAllocationAsTsv(const Board& allocation)
{
    constexpr size_t RowCells = 8;
    std::string text;
    for (size_t row = 0; row < allocation.size(); ++row)
    {
        std::vector<int> cells = allocation[row];
        // Only short rows are resized, since resizing to 8 would cut a taller one. {1, 2} becomes
        // 1, 2 and six zeros.
        if (cells.size() < RowCells)
        {
            cells.resize(RowCells, 0);
        }
        for (size_t i = 0; i < cells.size(); ++i)
        {
            text += (i == 0 ? "" : "\t") + std::to_string(cells[i]);
        }
        if (row + 1 < allocation.size())
        {
            text += '\n';
        }
    }
    return text;
}

void PieceRandomAllocator::Log(LogLevel level, const std::string& text) const
{
    // Calling an empty std::function throws std::bad_function_call, so a missing sink is tested
    // for.
    if (_log)
    {
        _log(level, text);
    }
}

} // namespace TessarySolver
