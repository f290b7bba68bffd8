// Deals random boards for stage designers, optionally until the solver proves one solvable, and writes them
// as rows for the stage content sheet.
#pragma once

#include "puzzle/solver/Board.h"
#include "puzzle/solver/RandomSource.h"
#include "puzzle/solver/Solver.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace TessarySolver
{

// No deal could be shown solvable within the allocation time-out.
class AllocationTimeoutError : public std::runtime_error
{
public:
    explicit AllocationTimeoutError(int triedCount);
    int TriedCount() const { return _triedCount; }

private:
    int _triedCount;
};

class PieceRandomAllocator
{
public:
    enum class LogLevel
    {
        Info,
        Warning,
    };
    using LogSink = std::function<void(LogLevel, const std::string&)>;

    // `random` must outlive the allocator. Without a sink the log is dropped.
    explicit PieceRandomAllocator(RandomSource& random, LogSink log = {});

    // One entry per colour; every colour gets ContainerCapacity() pieces.
    const std::vector<int>& Colors() const { return _colors; }
    void SetColors(std::vector<int> colors) { _colors = std::move(colors); }
    // Raised by a deal that has too little room, and it stays raised.
    int ContainerCount() const { return _containerCount; }
    void SetContainerCount(int count) { _containerCount = count; }
    int ContainerCapacity() const { return _containerCapacity; }
    void SetContainerCapacity(int capacity) { _containerCapacity = capacity; }
    bool OnlySolvable() const { return _onlySolvable; }
    void SetOnlySolvable(bool onlySolvable) { _onlySolvable = onlySolvable; }
    int SolverMaxLoopCount() const { return _solverMaxLoopCount; }
    void SetSolverMaxLoopCount(int count) { _solverMaxLoopCount = count; }
    // Seconds. Checked only between deals, so one long solver run can overrun it.
    float AllocationTimeout() const { return _allocationTimeout; }
    void SetAllocationTimeout(float seconds) { _allocationTimeout = seconds; }
    SolveMethod GetSolveMethod() const { return _solveMethod; }
    void SetSolveMethod(SolveMethod method) { _solveMethod = method; }

    // Throws AllocationTimeoutError once the time-out has passed before a deal.
    Board AllocateRandom();
    // The colours fill the first containers to the brim, one container per colour, and the rest stay empty.
    Board AllocateRandomWithoutSolve();
    // Solves with the order of the containers ignored, and logs the result.
    bool CanSolve(const Board& allocation);
    // One line per container, its kinds from the bottom padded with 0 to 8 cells, joined by tabs; lines
    // are joined by "\n" with none after the last. A container of more than 8 pieces keeps them all.
    static std::string FormatAllocationAsTsv(const Board& allocation);

private:
    void Log(LogLevel level, const std::string& text) const;

    RandomSource& _random;
    LogSink _log;

    std::vector<int> _colors;
    int _containerCount = 11;
    int _containerCapacity = 4;
    bool _onlySolvable = false;
    int _solverMaxLoopCount = 100000;
    float _allocationTimeout = 3;
    SolveMethod _solveMethod = SolveMethod::DFS;
};

} // namespace TessarySolver
