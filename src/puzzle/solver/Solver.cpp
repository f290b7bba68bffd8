#include "puzzle/solver/Solver.h"

#include "puzzle/solver/IBoardStateCollection.h"
#include "puzzle/solver/StateRuns.h"
#include "puzzle/solver/StateTable.h"

#include <algorithm>
#include <bit>
#include <memory>
#include <stdexcept>

namespace TessarySolver
{
namespace
{
uint64_t Mix(uint64_t x)
{
    x ^= x >> 30;
    x *= 0xBF58476D1CE4E5B9ull;
    x ^= x >> 27;
    x *= 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

// A board's hash is a sum of one term per container, so a move changes two terms and the rest stay. When
// the order does not count the terms carry no index, and any permutation of the containers sums the same.
class BoardHash
{
public:
    BoardHash(const BoardLayout& layout, bool sortBeforeCompare)
        : _layout(layout)
    {
        for (int c = 0; c < layout.ContainerCount(); ++c)
        {
            _salts.push_back(sortBeforeCompare ? 0 : (c + 1) * 0xD6E8FEB86659FD93ull);
        }
    }

    uint64_t Term(const uint64_t* words, int container) const
    {
        uint64_t term = _salts[container];
        for (int i = 0; i < _layout.LaneWords(); ++i)
        {
            term = Mix(term + _layout.Lane(words, container, i));
        }
        return term;
    }

private:
    const BoardLayout& _layout;
    std::vector<uint64_t> _salts;
};

// A container of the state being expanded, read once.
struct Column
{
    BoardLayout::Column Rule;
    uint64_t Term = 0;
    // The first container with the same pieces, this one when there is none; found only when the order of
    // the containers does not count.
    int FirstTwin = 0;
};
} // namespace

std::string_view ToString(SolveMethod method)
{
    switch (method)
    {
    case SolveMethod::DFS:
        return "DFS";
    case SolveMethod::BFS:
        return "BFS";
    }
    return "?";
}

std::string_view ToString(SolveResult result)
{
    switch (result)
    {
    case SolveResult::Solved:
        return "Solved";
    case SolveResult::Checkmate:
        return "Checkmate";
    case SolveResult::LoopOver:
        return "LoopOver";
    }
    return "?";
}

Solver::Solver(int capacity, const Board& initialBoard, bool sortBeforeCompare)
    : _capacity(capacity)
    , _initialState(capacity, initialBoard, sortBeforeCompare)
{
    for (const auto& container : initialBoard)
    {
        if (static_cast<long long>(container.size()) > _capacity)
        {
            throw std::invalid_argument(
                "ピース数が Capacity を超えています。ゼロ埋めのデータがあれば取り除いてください。");
        }
    }
}

SolveOutcome Solver::Solve(SolveMethod method, int maxLoopCount)
{
    std::unique_ptr<IBoardStateCollection<uint32_t>> frontier;
    switch (method)
    {
    case SolveMethod::DFS:
        frontier = std::make_unique<BoardStateStack<uint32_t, StateRuns>>();
        break;
    case SolveMethod::BFS:
        frontier = std::make_unique<BoardStateQueue<uint32_t, StateRuns>>();
        break;
    default:
        throw std::out_of_range("method");
    }

    const BoardLayout& layout = _initialState.Layout();
    const bool sortBeforeCompare = _initialState.SortBeforeCompare();
    const int count = layout.ContainerCount();
    const std::size_t wordCount = static_cast<std::size_t>(layout.WordCount());
    const BoardHash hash(layout, sortBeforeCompare);
    StateTable table(layout, sortBeforeCompare);
    std::vector<Column> columns(count);
    // Code -> the containers that can take a piece of that code, rising; code 0 lists the empty ones.
    std::vector<int> receivers(static_cast<std::size_t>(layout.KindCount() + 1) * count);
    std::vector<int> receiverCounts(static_cast<std::size_t>(layout.KindCount()) + 1);

    // Twins are found through a small open-addressed map of container terms, cleared for every state.
    const std::size_t twinSlots = std::bit_ceil(static_cast<std::size_t>(count) * 2 + 1);
    std::vector<int> twinMap(twinSlots);

    // Reads the containers of a state and returns its hash.
    const auto read = [&](const uint64_t* words)
    {
        uint64_t total = 0;
        if (sortBeforeCompare)
        {
            std::fill(twinMap.begin(), twinMap.end(), -1);
        }
        for (int c = 0; c < count; ++c)
        {
            Column& column = columns[c];
            column.Rule = layout.ReadColumn(words, c);
            column.Term = hash.Term(words, c);
            column.FirstTwin = c;
            total += column.Term;
            for (std::size_t i = column.Term & (twinSlots - 1); sortBeforeCompare; i = (i + 1) & (twinSlots - 1))
            {
                const int other = twinMap[i];
                if (other < 0)
                {
                    twinMap[i] = c;
                    break;
                }
                if (columns[other].Term == column.Term && layout.SameContainer(words, other, words, c))
                {
                    column.FirstTwin = other;
                    break;
                }
            }
        }
        return total;
    };

    std::copy_n(_initialState.Words(), wordCount, table.Candidate());
    const uint32_t initial = table.Add(read(table.Candidate()), StateTable::NoState);
    frontier->Add(initial);

    _statistics = {};
    SolveResult result = SolveResult::Checkmate;
    uint32_t last = initial;
    int expanded = 0;
    while (true)
    {
        if (frontier->Count() == 0)
        {
            result = SolveResult::Checkmate;
            break;
        }
        last = frontier->Remove();
        const uint64_t* words = table.Words(last);
        const uint64_t boardHash = read(words);
        if (std::all_of(columns.begin(), columns.end(),
                        [](const Column& c) { return c.Rule.Height == 0 || c.Rule.Cleared; }))
        {
            result = SolveResult::Solved;
            break;
        }

        // The same moves in the same order as the rule's enumeration, `to` rising within each `from`. A piece
        // can only go into an empty container or onto its own kind below the capacity, so the containers
        // that can take one are listed by their top code (0 for empty) and a source looks at two short lists.
        // When the order of the containers does not count, a move out of or into a container whose twin came
        // earlier gives a board that an earlier move of this expansion gave already, so it is passed over:
        // the visited set would refuse it.
        std::fill(receiverCounts.begin(), receiverCounts.end(), 0);
        for (int to = 0; to < count; ++to)
        {
            const BoardLayout::Column& target = columns[to].Rule;
            if (!target.Cleared && (target.Height == 0 || target.Height < layout.Capacity()))
            {
                receivers[target.Top * count + receiverCounts[target.Top]++] = to;
            }
        }
        for (int from = 0; from < count; ++from)
        {
            const Column& source = columns[from];
            if (source.Rule.Height == 0 || source.Rule.Cleared || source.FirstTwin != from)
            {
                continue;
            }
            const int* empty = receivers.data();
            const int* emptyEnd = empty + receiverCounts[0];
            const int* same = &receivers[static_cast<std::size_t>(source.Rule.Top) * count];
            const int* sameEnd = same + receiverCounts[source.Rule.Top];
            while (empty != emptyEnd || same != sameEnd)
            {
                const bool takeEmpty = same == sameEnd || (empty != emptyEnd && *empty < *same);
                const int to = takeEmpty ? *empty++ : *same++;
                const Column& target = columns[to];
                if (to == from || (target.FirstTwin != to && target.FirstTwin != from))
                {
                    continue;
                }
                // A new block may open here, but the words of the states already held never move.
                uint64_t* next = table.Candidate();
                std::copy_n(words, wordCount, next);
                layout.SetCell(next, from, source.Rule.Height - 1, 0);
                layout.SetCell(next, to, target.Rule.Height, source.Rule.Top);
                const uint64_t nextHash =
                    boardHash - source.Term - target.Term + hash.Term(next, from) + hash.Term(next, to);
                const uint32_t added = table.Add(nextHash, last);
                if (added != StateTable::NoState)
                {
                    frontier->Add(added);
                }
            }
        }
        ++_statistics.Expanded;

        if (expanded > maxLoopCount)
        {
            result = SolveResult::LoopOver;
            break;
        }
        ++expanded;
    }
    _statistics.Visited = table.Count();
    _statistics.MemoryBytes = table.MemoryBytes();

    SolveOutcome outcome{result, {}};
    if (result == SolveResult::LoopOver)
    {
        return outcome;
    }
    // Every state but the first was added with its parent, and nothing equal to the first was ever added,
    // so the walk ends at the first board itself.
    std::vector<uint32_t> line;
    for (uint32_t state = last; state != initial; state = table.Parent(state))
    {
        line.push_back(state);
    }
    std::reverse(line.begin(), line.end());
    outcome.Moves.reserve(line.size());
    for (uint32_t state : line)
    {
        const uint64_t* before = table.Words(table.Parent(state));
        const uint64_t* after = table.Words(state);
        int from = -1;
        int to = -1;
        for (int c = 0; c < count && (from < 0 || to < 0); ++c)
        {
            const int change = layout.ReadColumn(after, c).Height - layout.ReadColumn(before, c).Height;
            from = change < 0 ? c : from;
            to = change > 0 ? c : to;
        }
        outcome.Moves.push_back({from, to,
                                 BoardState(_initialState.SharedLayout(),
                                            std::vector<uint64_t>(after, after + wordCount), sortBeforeCompare)});
    }
    return outcome;
}

} // namespace TessarySolver
