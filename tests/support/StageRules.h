// The move rules of a stage as the board model applies them, on plain values, and a search that proves a
// stage solvable under them. The content tests and the stage dealer's measuring tool share it, so a board
// that the dealer ships is exactly a board that the tests accept.
//
// A touch pair picks the top piece of one container and puts it into another. The put is refused when the
// target is full, or, with the same-colour rule, when the target's top is of another kind. After an
// accepted put, continuous moves carry on with the pieces of the same kind below it in the source while the
// target has room; a covered piece stops the run. Then every container whose top is covered shows it.
// A complete container (full, one kind) gives nothing up. The stage is solved when every container is empty
// or complete.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace testing_support
{

struct StageRules
{
    bool SameColour = true; // a piece goes only onto its own kind
    bool Continuous = true; // a run of like pieces moves in one touch
};

struct PlayBoard
{
    int Capacity = 4;
    std::vector<std::vector<int>> Containers; // piece kinds from the bottom up
    std::vector<int> Covered;                 // pieces at the bottom of each container still hidden
    // Seats of each container, when they differ: the added container starts with one and grows with each
    // use, while it still completes only with Capacity pieces. Empty: Capacity seats everywhere.
    std::vector<int> Seats;
};

using Touch = std::pair<int, int>; // from, to; container indices from 0

// Every piece but each container's top starts covered on a hidden stage.
PlayBoard StartBoard(int capacity, const std::vector<std::vector<int>>& containers, bool hiddenStage);

bool IsComplete(const PlayBoard& board, int container);
bool IsSolved(const PlayBoard& board);

// Plays one touch pair and returns the number of pieces it moved: 0 when nothing could be picked or the put
// was refused, and the board is then unchanged.
int Play(PlayBoard& board, Touch touch, const StageRules& rules);
// The touch pairs that Play would accept, from major, to minor.
std::vector<Touch> AcceptedTouches(const PlayBoard& board, const StageRules& rules);

// The board with the order of its containers forgotten: equal keys, equal positions for play.
std::string PositionKey(const PlayBoard& board);

struct SearchResult
{
    enum class Outcome
    {
        Solved,
        Unsolvable, // every reachable position was seen
        OutOfBound, // more positions than the bound allowed
    };
    Outcome Result = Outcome::Unsolvable;
    std::vector<Touch> Line; // the touches that solve it, when solved
    std::size_t Positions = 0;
};

// Depth-first over the positions reachable from `start`, each position taken once, the touches that finish
// or join like pieces first. Stops after `maxPositions` distinct positions.
SearchResult SolveStage(const PlayBoard& start, const StageRules& rules, std::size_t maxPositions);

// Plays a board to its clear one touch at a time, for the tests that tap their way through a stage. The line
// is searched once and searched again only when the board handed in is not the one the line led to, so a
// touch that played out otherwise in the game (a rule the search does not share, a refused put) costs a new
// search, never a touch from a stale line.
class TouchPlan
{
public:
    // The next touch towards the clear from `now`; none when `now` is solved or no line was found within
    // 200,000 positions.
    std::optional<Touch> Next(const PlayBoard& now);
    // Forgets the line, so the next call searches.
    void Clear() { _line.clear(); }

private:
    std::vector<Touch> _line; // the touches still to play, the next one last
    PlayBoard _expected;      // where the touch handed out last leads
};

} // namespace testing_support
