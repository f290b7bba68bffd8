/*
 * Works on PlayBoard values, with no link to the running game. CanPut decides whether a piece may
 * land, and both Play and AcceptedTouches ask it, so the touches listed are those that Play
 * carries out. SolveStage searches by playing touches on copies of a board and remembers the
 * PositionKey of each position reached, which keeps it from going round in circles. TouchPlan
 * keeps the line found and hands it out touch by touch, comparing the board with the one it
 * predicted.
 */
#include "support/StageRules.h"

#include <algorithm>
#include <unordered_set>

namespace testing_support
{
namespace
{

// Covered counts from the bottom, so the top at index size - 1 is hidden when that index is below
// it. With Covered 3, the top of four pieces shows (3 < 3 is false); once that is taken, the next
// is hidden (2 < 3).
bool TopCovered(const PlayBoard& board, int container)
{
    const auto size = static_cast<int>(board.Containers[container].size());
    return size > 0 && size - 1 < board.Covered[container];
}

bool CanPut(const PlayBoard& board, int piece, int target, const StageRules& rules)
{
    const auto& pieces = board.Containers[target];
    // Seats, when given, needs an entry for each container. It limits only how many pieces fit;
    // completeness is still measured against Capacity.
    const int seats = board.Seats.empty() ? board.Capacity : board.Seats[target];
    if (static_cast<int>(pieces.size()) >= seats)
    {
        return false;
    }
    if (pieces.empty())
    {
        return true;
    }
    if (TopCovered(board, target))
    {
        return false;
    }
    return !rules.SameColour || pieces.back() == piece;
}

void ShowCoveredTops(PlayBoard& board)
{
    for (std::size_t i = 0; i < board.Containers.size(); ++i)
    {
        const auto size = static_cast<int>(board.Containers[i].size());
        // Lowers the count to leave one piece showing and never raises it: three pieces left with
        // Covered 3 become Covered 2. An empty container ends at 0.
        board.Covered[i] = std::min(board.Covered[i], std::max(size - 1, 0));
    }
}

// How much a touch is worth trying first: finishing a container, then joining like pieces, then the rest.
int Promise(const PlayBoard& board, Touch touch, const StageRules& rules)
{
    const auto& from = board.Containers[touch.first];
    const auto& to = board.Containers[touch.second];
    if (to.empty())
    {
        // Moving a container of one kind into an empty one mostly just swaps the two, so it ranks
        // last, below opening up a mixed container.
        const bool wholeRun = std::all_of(from.begin(), from.end(), [&](int kind) { return kind == from.back(); });
        return wholeRun ? -1 : 0;
    }
    // Plays the touch on a copy, because a continuous move may carry several pieces and only the
    // result tells whether the target is complete.
    PlayBoard after = board;
    Play(after, touch, rules);
    return IsComplete(after, touch.second) ? 3 : 2;
}

} // namespace

PlayBoard StartBoard(int capacity, const std::vector<std::vector<int>>& containers, bool hiddenStage)
{
    PlayBoard board{capacity, containers, std::vector<int>(containers.size(), 0)};
    if (hiddenStage)
    {
        for (std::size_t i = 0; i < containers.size(); ++i)
        {
            // The cast comes before the subtraction: an empty container gives -1, which is raised
            // to 0, where the unsigned size would wrap round.
            board.Covered[i] = std::max(static_cast<int>(containers[i].size()) - 1, 0);
        }
    }
    return board;
}

bool IsComplete(const PlayBoard& board, int container)
{
    const auto& pieces = board.Containers[container];
    return static_cast<int>(pieces.size()) == board.Capacity &&
           std::all_of(pieces.begin(), pieces.end(), [&](int kind) { return kind == pieces.front(); });
}

bool IsSolved(const PlayBoard& board)
{
    for (std::size_t i = 0; i < board.Containers.size(); ++i)
    {
        // Empty containers count as done, so a board with no pieces at all is solved.
        if (!board.Containers[i].empty() && !IsComplete(board, static_cast<int>(i)))
        {
            return false;
        }
    }
    return true;
}

int Play(PlayBoard& board, Touch touch, const StageRules& rules)
{
    const auto [from, to] = touch;
    const auto count = static_cast<int>(board.Containers.size());
    if (from == to || from < 0 || to < 0 || from >= count || to >= count)
    {
        return 0;
    }
    auto& source = board.Containers[from];
    auto& target = board.Containers[to];
    // These checks come before the first change to the board, which is why a return of 0 leaves it
    // untouched.
    if (source.empty() || IsComplete(board, from) || !CanPut(board, source.back(), to, rules))
    {
        return 0;
    }
    int moved = 0;
    // The first piece has passed the checks above; each further one is tested again. With Capacity
    // 4, source {1,2,2,2} and target {2,2}, two pieces move, the target is full, and {1,2} stays
    // behind.
    do
    {
        target.push_back(source.back());
        source.pop_back();
        ++moved;
    } while (rules.Continuous && !source.empty() && !TopCovered(board, from) && source.back() == target.back() &&
             CanPut(board, source.back(), to, rules));
    // Done after the loop, not inside it: uncovering a piece during the run would let a hidden
    // piece of the same kind move along.
    ShowCoveredTops(board);
    return moved;
}

std::vector<Touch> AcceptedTouches(const PlayBoard& board, const StageRules& rules)
{
    std::vector<Touch> touches;
    const auto count = static_cast<int>(board.Containers.size());
    for (int from = 0; from < count; ++from)
    {
        // The same conditions on the source as in Play; a change to one has to be made in the
        // other.
        if (board.Containers[from].empty() || IsComplete(board, from))
        {
            continue;
        }
        for (int to = 0; to < count; ++to)
        {
            if (to != from && CanPut(board, board.Containers[from].back(), to, rules))
            {
                touches.emplace_back(from, to);
            }
        }
    }
    return touches;
}

std::string PositionKey(const PlayBoard& board)
{
    std::vector<std::string> containers;
    containers.reserve(board.Containers.size());
    for (std::size_t i = 0; i < board.Containers.size(); ++i)
    {
        // Each container becomes a letter for its covered count, then its kinds from the bottom
        // up. Containers {0,1} and {} with nothing covered give "aAB" and "a", and the key
        // "a|aAB|".
        std::string text(1, static_cast<char>('a' + board.Covered[i]));
        // Seats equal to Capacity are left out, so a board that lists them gets the same key as
        // one with no Seats.
        if (!board.Seats.empty() && board.Seats[i] != board.Capacity)
        {
            text += static_cast<char>('0' + board.Seats[i]);
        }
        for (int kind : board.Containers[i])
        {
            text += static_cast<char>('A' + kind);
        }
        containers.push_back(std::move(text));
    }
    std::sort(containers.begin(), containers.end());
    std::string key;
    for (const auto& text : containers)
    {
        key += text;
        key += '|';
    }
    return key;
}

SearchResult SolveStage(const PlayBoard& start, const StageRules& rules, std::size_t maxPositions)
{
    struct Frame
    {
        PlayBoard Board;
        std::vector<Touch> Touches;
        std::size_t Next = 0;
    };
    const auto frame = [&](PlayBoard board)
    {
        std::vector<std::pair<int, Touch>> ranked;
        for (Touch touch : AcceptedTouches(board, rules))
        {
            ranked.emplace_back(Promise(board, touch, rules), touch);
        }
        // The stable sort keeps touches of equal promise in the order of AcceptedTouches, so the
        // same board gives the same line on every run.
        std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        std::vector<Touch> touches;
        touches.reserve(ranked.size());
        for (const auto& [promise, touch] : ranked)
        {
            touches.push_back(touch);
        }
        return Frame{std::move(board), std::move(touches)};
    };

    SearchResult result;
    std::unordered_set<std::string> seen{PositionKey(start)};
    // A solved start returns an empty line, so callers must look at Result, not at the line, to
    // tell it from a failure.
    if (IsSolved(start))
    {
        result.Result = SearchResult::Outcome::Solved;
        result.Positions = 1;
        return result;
    }
    std::vector<Frame> path{frame(start)};
    while (!path.empty())
    {
        Frame& top = path.back();
        if (top.Next == top.Touches.size())
        {
            path.pop_back();
            continue;
        }
        // The cursor moves on before the touch is played, so the touch taken in a frame is at Next
        // - 1, which is how the line is read back below.
        const Touch touch = top.Touches[top.Next++];
        PlayBoard next = top.Board;
        Play(next, touch, rules);
        if (!seen.insert(PositionKey(next)).second)
        {
            continue;
        }
        // The start counts as a position too, and the bound is tested before the win: a solving
        // position that exceeds it still gives OutOfBound.
        if (seen.size() > maxPositions)
        {
            result.Result = SearchResult::Outcome::OutOfBound;
            result.Positions = seen.size();
            return result;
        }
        if (IsSolved(next))
        {
            for (std::size_t i = 0; i < path.size(); ++i)
            {
                result.Line.push_back(path[i].Touches[path[i].Next - 1]);
            }
            result.Result = SearchResult::Outcome::Solved;
            result.Positions = seen.size();
            return result;
        }
        path.push_back(frame(std::move(next)));
    }
    // The path ran empty with every reached position tried, so Result keeps its initial
    // Unsolvable.
    result.Positions = seen.size();
    return result;
}

std::optional<Touch> TouchPlan::Next(const PlayBoard& now)
{
    const StageRules rules;
    // Only the pieces are compared; a difference in covered counts or seats alone does not cause a
    // new search.
    if (_line.empty() || now.Containers != _expected.Containers)
    {
        const SearchResult solution = SolveStage(now, rules, 200'000);
        // Stored back to front, so that taking the next touch is a pop_back.
        _line.assign(solution.Line.rbegin(), solution.Line.rend());
    }
    if (_line.empty())
    {
        return std::nullopt;
    }
    const Touch touch = _line.back();
    _line.pop_back();
    // Predicts from the board handed in, not from the earlier prediction, so its covered counts
    // and seats are carried over.
    _expected = now;
    Play(_expected, touch, rules);
    return touch;
}

} // namespace testing_support
