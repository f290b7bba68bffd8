// Measures dealt boards for scripts/deal-stages: whether the content tests' search proves them solvable,
// with and without hidden pieces, how long the shortest line is, how often a careless player gets stuck, with
// and without the items, and how many of the touches on offer lose the board. The same board always measures
// the same.
//
// One board a line on standard input, tab-separated: name, capacity, 1 when the stage is played hidden,
// the containers (separated by "/", piece kinds from the bottom separated by ","). One answer a line on
// standard output, tab-separated: name, positions the proof took in the open (0 when it found no line),
// the same with hidden pieces, the length of the shortest line, 1 when that length is exact (0 when the
// breadth-first search ran out of room and the proof's line stands in), the share of careless plays that
// got stuck, the share of the touches on offer along the proof's line that lose the board, and the share of
// careless plays still stuck with the two free undos, and with the extra container, all from 0 to 1.
#include "support/StageRules.h"

#include <cstdint>
#include <deque>
#include <iostream>
#include <sstream>
#include <string>
#include <unordered_set>
#include <vector>

using namespace testing_support;

namespace
{

constexpr std::size_t ProofBound = 1'000'000;
constexpr std::size_t ShortestBound = 400'000;
constexpr int CarelessPlays = 400;
constexpr std::size_t FatalBound = 20'000;
// As many undos as an attempt starts with (revert_item_count_default).
constexpr int FreeUndos = 2;

// splitmix64: the same numbers on every machine, unlike the standard distributions.
struct Random
{
    uint64_t State;
    uint64_t Next()
    {
        uint64_t z = (State += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }
    int Below(int n) { return static_cast<int>(Next() % static_cast<uint64_t>(n)); }
};

std::vector<std::vector<int>> ParseContainers(const std::string& text)
{
    std::vector<std::vector<int>> containers(1);
    std::string number;
    const auto flush = [&]
    {
        if (!number.empty())
        {
            containers.back().push_back(std::stoi(number));
            number.clear();
        }
    };
    for (char c : text)
    {
        if (c == '/')
        {
            flush();
            containers.emplace_back();
        }
        else if (c == ',')
        {
            flush();
        }
        else
        {
            number += c;
        }
    }
    flush();
    return containers;
}

// Breadth-first: the fewest touches, or 0 when the bound is passed first.
int ShortestLine(const PlayBoard& start, const StageRules& rules)
{
    std::deque<std::pair<PlayBoard, int>> frontier{{start, 0}};
    std::unordered_set<std::string> seen{PositionKey(start)};
    while (!frontier.empty())
    {
        auto [board, depth] = std::move(frontier.front());
        frontier.pop_front();
        if (IsSolved(board))
        {
            return depth;
        }
        for (Touch touch : AcceptedTouches(board, rules))
        {
            PlayBoard next = board;
            Play(next, touch, rules);
            if (seen.insert(PositionKey(next)).second)
            {
                if (seen.size() > ShortestBound)
                {
                    return 0;
                }
                frontier.emplace_back(std::move(next), depth + 1);
            }
        }
    }
    return 0;
}

bool WholeRun(const PlayBoard& board, int container)
{
    const auto& pieces = board.Containers[container];
    if (board.Covered[container] > 0)
    {
        return false;
    }
    for (int kind : pieces)
    {
        if (kind != pieces.back())
        {
            return false;
        }
    }
    return true;
}

// A careless player joins like pieces whenever it can, picking any such touch, and parks a piece in an empty
// container only when nothing joins; it never takes back its last touch and looks no further ahead. It is
// stuck when nothing is left to do, or when it has wandered for four touches a piece.
//
// The same player may be handed the items: `undos` takes back that many touches in all, each when nothing is
// left to do, and then tries another touch there; `extra` adds the extra container as its free use brings it,
// empty and with a single seat, once, when nothing is left to do and no undo is left. So the share that still
// gets stuck says whether an item is the way out.
bool CarelessPlayGetsStuck(PlayBoard board, const StageRules& rules, Random& random, int undos = 0, bool extra = false)
{
    int pieces = 0;
    for (const auto& container : board.Containers)
    {
        pieces += static_cast<int>(container.size());
    }
    struct Step
    {
        PlayBoard Before;
        Touch Played;
        Touch LastBefore;
    };
    std::vector<Step> history;
    Touch last{-1, -1};
    Touch refused{-1, -1}; // the touch just taken back, not tried again at once
    for (int turn = 0; turn < 4 * pieces; ++turn)
    {
        if (IsSolved(board))
        {
            return false;
        }
        std::vector<Touch> joins;
        std::vector<Touch> parks;
        for (Touch touch : AcceptedTouches(board, rules))
        {
            const bool intoEmpty = board.Containers[touch.second].empty();
            if ((touch.first == last.second && touch.second == last.first) || touch == refused ||
                (intoEmpty && WholeRun(board, touch.first)))
            {
                continue;
            }
            (intoEmpty ? parks : joins).push_back(touch);
        }
        const auto& choices = joins.empty() ? parks : joins;
        if (choices.empty())
        {
            if (undos > 0 && !history.empty())
            {
                --undos;
                board = std::move(history.back().Before);
                refused = history.back().Played;
                last = history.back().LastBefore;
                history.pop_back();
                continue;
            }
            if (extra)
            {
                // The added container comes with a single seat.
                extra = false;
                board.Seats.assign(board.Containers.size(), board.Capacity);
                board.Containers.emplace_back();
                board.Covered.push_back(0);
                board.Seats.push_back(1);
                refused = {-1, -1};
                continue;
            }
            return true;
        }
        const Touch chosen = choices[random.Below(static_cast<int>(choices.size()))];
        history.push_back({board, chosen, last});
        refused = {-1, -1};
        last = chosen;
        Play(board, last, rules);
    }
    return !IsSolved(board);
}

// Along the proof's line, the share of the touches on offer that lose the board: after them no line is
// left. Touches whose outcome the bound leaves open count as safe.
double FatalShare(const PlayBoard& start, const std::vector<Touch>& line, const StageRules& rules)
{
    int offered = 0;
    int fatal = 0;
    PlayBoard board = start;
    for (Touch step : line)
    {
        for (Touch touch : AcceptedTouches(board, rules))
        {
            if (board.Containers[touch.second].empty() && WholeRun(board, touch.first))
            {
                continue;
            }
            PlayBoard next = board;
            Play(next, touch, rules);
            ++offered;
            fatal += SolveStage(next, rules, FatalBound).Result == SearchResult::Outcome::Unsolvable ? 1 : 0;
        }
        Play(board, step, rules);
    }
    return offered == 0 ? 0.0 : static_cast<double>(fatal) / offered;
}

uint64_t Hash(const std::string& text)
{
    uint64_t hash = 1469598103934665603ULL;
    for (unsigned char c : text)
    {
        hash = (hash ^ c) * 1099511628211ULL;
    }
    return hash;
}

} // namespace

int main()
{
    const StageRules rules;
    std::string line;
    while (std::getline(std::cin, line))
    {
        std::istringstream cells(line);
        std::string name, capacity, hidden, containersText;
        std::getline(cells, name, '\t');
        std::getline(cells, capacity, '\t');
        std::getline(cells, hidden, '\t');
        std::getline(cells, containersText, '\t');
        const auto containers = ParseContainers(containersText);
        const PlayBoard open = StartBoard(std::stoi(capacity), containers, false);
        const PlayBoard covered = StartBoard(std::stoi(capacity), containers, true);

        const SearchResult openProof = SolveStage(open, rules, ProofBound);
        const SearchResult coveredProof = SolveStage(covered, rules, ProofBound);
        const auto positions = [](const SearchResult& proof)
        { return proof.Result == SearchResult::Outcome::Solved ? proof.Positions : 0; };

        int shortest = 0;
        bool exact = false;
        int stuck = 0;
        int stuckWithUndos = 0;
        int stuckWithExtra = 0;
        double fatal = 0;
        if (openProof.Result == SearchResult::Outcome::Solved)
        {
            shortest = ShortestLine(open, rules);
            exact = shortest > 0 || IsSolved(open);
            if (!exact)
            {
                shortest = static_cast<int>(openProof.Line.size());
            }
            fatal = FatalShare(open, openProof.Line, rules);
            const uint64_t seed = Hash(capacity + '\t' + hidden + '\t' + containersText);
            Random random{seed};
            Random randomWithUndos{seed + 1};
            Random randomWithExtra{seed + 2};
            const PlayBoard& played = hidden == "1" ? covered : open;
            for (int i = 0; i < CarelessPlays; ++i)
            {
                stuck += CarelessPlayGetsStuck(played, rules, random) ? 1 : 0;
                stuckWithUndos += CarelessPlayGetsStuck(played, rules, randomWithUndos, FreeUndos) ? 1 : 0;
                stuckWithExtra += CarelessPlayGetsStuck(played, rules, randomWithExtra, 0, true) ? 1 : 0;
            }
        }
        std::cout << name << '\t' << positions(openProof) << '\t' << positions(coveredProof) << '\t' << shortest << '\t'
                  << (exact ? 1 : 0) << '\t' << static_cast<double>(stuck) / CarelessPlays << '\t' << fatal << '\t'
                  << static_cast<double>(stuckWithUndos) / CarelessPlays << '\t'
                  << static_cast<double>(stuckWithExtra) / CarelessPlays << '\n'
                  << std::flush;
    }
    return 0;
}
