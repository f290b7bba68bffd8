// Decides whether a sorting board can be solved and finds one line of moves that solves it.
//
// The rule is the strict one of the authoring tools: a move carries the top piece alone, into an empty
// container or onto a piece of its kind, and a container holding a full set of one kind is out of play. The
// search runs over the whole state graph, depth-first or breadth-first, marking a state visited when it is
// first generated, until a goal, an empty frontier or the bound on expansions.
#pragma once

#include "puzzle/solver/Board.h"
#include "puzzle/solver/BoardState.h"

#include <cstddef>
#include <string_view>
#include <vector>

namespace TessarySolver
{

enum class SolveMethod
{
    DFS = 0, // stack frontier: the last move generated is explored first
    BFS = 1, // queue frontier: a solved line has the fewest moves
};

enum class SolveResult
{
    Solved = 0,    // a goal state was reached
    Checkmate = 1, // no state left to expand
    LoopOver = 2,  // the bound on expansions was passed
};

std::string_view ToString(SolveMethod method);
std::string_view ToString(SolveResult result);

struct SolveOutcome
{
    SolveResult Result;
    // Solved: the winning line, empty when the first board is solved already. Checkmate: the line to the
    // last state taken, which is no goal. LoopOver: empty.
    std::vector<Move> Moves;
};

// What the last Solve did, for tests and benchmarks.
struct SolveStatistics
{
    std::size_t Expanded = 0;    // states whose moves were generated
    std::size_t Visited = 0;     // distinct states seen, the first board included
    std::size_t MemoryBytes = 0; // held by the visited set and the parent links at the end
};

class Solver
{
public:
    // Throws std::invalid_argument when a container holds more than `capacity` pieces.
    Solver(int capacity, const Board& initialBoard, bool sortBeforeCompare);

    // At most maxLoopCount + 2 states are expanded: the bound is tested after each expansion, on the count
    // before it. Throws std::out_of_range("method") for a method that is neither DFS nor BFS.
    SolveOutcome Solve(SolveMethod method, int maxLoopCount);

    const BoardState& InitialState() const { return _initialState; }
    const SolveStatistics& LastStatistics() const { return _statistics; }

private:
    int _capacity;
    BoardState _initialState;
    SolveStatistics _statistics;
};

} // namespace TessarySolver
