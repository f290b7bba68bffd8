// The solver against a plain search whose visited set holds board texts, on the same boards in one run,
// and the memory a long search takes.
#include "puzzle/solver/PieceRandomAllocator.h"
#include "puzzle/solver/RandomSource.h"
#include "puzzle/solver/Solver.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <new>
#include <queue>
#include <stack>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

// Live and peak heap bytes of the whole process, so that a search's peak counts everything it holds.
namespace
{
// Atomic because new and delete may run on any thread. Both count the usable size malloc reports,
// which can be larger than the size asked for.
std::atomic<size_t> liveBytes{0};
std::atomic<size_t> peakBytes{0};

void* Allocate(size_t size)
{
    // malloc(0) may return null, which would look like a failure here, while operator new must
    // return a pointer even for no bytes.
    void* p = std::malloc(size == 0 ? 1 : size);
    if (p == nullptr)
    {
        throw std::bad_alloc();
    }
    // The sum already includes this block. A failed exchange reloads peak, so the loop ends once
    // another thread has stored a higher one: with live 120 and peak 100, a rival's 130 makes the
    // exchange fail and 120 > 130 stops it.
    const size_t live = liveBytes += malloc_usable_size(p);
    size_t peak = peakBytes.load();
    while (live > peak && !peakBytes.compare_exchange_weak(peak, live))
    {
    }
    return p;
}

void Release(void* p)
{
    if (p != nullptr)
    {
        // Read before the free, since the block cannot be asked for its size afterwards. It is the
        // same measure Allocate added, so the count balances.
        liveBytes -= malloc_usable_size(p);
        std::free(p);
    }
}
} // namespace

// These replace the global operators for the whole program. The new and delete forms must stay
// together, or live bytes would drift.
void* operator new(size_t size)
{
    return Allocate(size);
}
void* operator new[](size_t size)
{
    return Allocate(size);
}
void operator delete(void* p) noexcept
{
    Release(p);
}
void operator delete[](void* p) noexcept
{
    Release(p);
}
// The size passed in is the one requested, not the usable size that was counted, so it is ignored.
void operator delete(void* p, size_t) noexcept
{
    Release(p);
}
void operator delete[](void* p, size_t) noexcept
{
    Release(p);
}

namespace
{
using TessarySolver::Board;
using TessarySolver::SolveMethod;
using TessarySolver::SolveResult;

// The search as one would first write it: boards as vectors, the visited set and the parent links keyed
// by the boards' texts. It follows the same order, so both must find the same lines.
class TextKeyedSearch
{
public:
    // Moves holds (from, to) container indices in playing order and is empty after LoopOver. After
    // Checkmate it leads to the last board taken out. Expanded leaves out the goal board, whose
    // moves are never tried.
    struct Outcome
    {
        SolveResult Result;
        std::vector<std::pair<int, int>> Moves;
        size_t Expanded = 0;
    };

    TextKeyedSearch(int capacity, bool sortBeforeCompare)
        : _capacity(capacity)
        , _sort(sortBeforeCompare)
    {
    }

    // A stack gives depth first and a queue breadth first; the rest of the loop is shared. Boards
    // are marked visited when added, not when taken out, so a key is added once and keeps the
    // first parent that reached it.
    Outcome Solve(const Board& initial, SolveMethod method, int maxLoopCount)
    {
        std::stack<Board> stack;
        std::queue<Board> queue;
        const bool depthFirst = method == SolveMethod::DFS;
        const auto add = [&](Board board) { depthFirst ? stack.push(std::move(board)) : queue.push(std::move(board)); };

        struct Parent
        {
            int From;
            int To;
            std::string Key;
        };
        std::unordered_set<std::string> visited;
        // With sorting on, one key stands for all orders of the same containers. Only the first
        // arrangement reached is stored and expanded, so the indices in the links still fit the
        // boards along the path.
        std::unordered_map<std::string, Parent> parents;
        const std::string initialKey = Key(initial);
        visited.insert(initialKey);
        add(initial);

        Outcome outcome{SolveResult::Checkmate, {}};
        std::string lastKey = initialKey;
        int n = 0;
        while (true)
        {
            if (stack.empty() && queue.empty())
            {
                outcome.Result = SolveResult::Checkmate;
                break;
            }
            Board s;
            if (depthFirst)
            {
                s = std::move(stack.top());
                stack.pop();
            }
            else
            {
                s = std::move(queue.front());
                queue.pop();
            }
            lastKey = Key(s);
            if (IsGoal(s))
            {
                outcome.Result = SolveResult::Solved;
                break;
            }
            const int count = static_cast<int>(s.size());
            for (int from = 0; from < count; ++from)
            {
                for (int to = 0; to < count; ++to)
                {
                    if (!CanMove(s, from, to))
                    {
                        continue;
                    }
                    Board t = s;
                    t[to].push_back(t[from].back());
                    t[from].pop_back();
                    std::string key = Key(t);
                    // The insert copies the key, which leaves it free to be moved into the parent
                    // map below.
                    if (visited.insert(key).second)
                    {
                        parents.emplace(std::move(key), Parent{from, to, lastKey});
                        add(std::move(t));
                    }
                }
            }
            ++outcome.Expanded;
            // Tested after the expansion and before n grows, so a bound of M stops after M + 2
            // expansions: with M = 0, n is 0 and then 1, and the second pass returns with Expanded
            // at 2.
            if (n > maxLoopCount)
            {
                return {SolveResult::LoopOver, {}, outcome.Expanded};
            }
            ++n;
        }
        // Walks from the last board back to the first, which has no parent entry and so ends the
        // loop. The moves come out last first and are reversed below.
        for (std::string key = lastKey; key != initialKey;)
        {
            const Parent& parent = parents.at(key);
            outcome.Moves.emplace_back(parent.From, parent.To);
            key = parent.Key;
        }
        std::reverse(outcome.Moves.begin(), outcome.Moves.end());
        return outcome;
    }

private:
    bool Cleared(const std::vector<int>& c) const
    {
        return static_cast<int>(c.size()) >= _capacity &&
               std::all_of(c.begin(), c.end(), [&](int k) { return k == c[0]; });
    }
    // One colour in a container is not enough: with capacity 4, {1,1,1} beside {1} is no goal,
    // while {1,1,1,1} beside an empty one is.
    bool IsGoal(const Board& b) const
    {
        return std::all_of(b.begin(), b.end(), [&](const auto& c) { return c.empty() || Cleared(c); });
    }
    // The back of a vector is the top of its container. A cleared container neither gives nor
    // takes. The empty test on the source must precede back(): {1,2} may give its 2 to {3,2} or to
    // an empty container, but not to {3}.
    bool CanMove(const Board& b, int from, int to) const
    {
        if (from == to || Cleared(b[from]) || Cleared(b[to]) || b[from].empty())
        {
            return false;
        }
        return b[to].empty() || (static_cast<int>(b[to].size()) < _capacity && b[to].back() == b[from].back());
    }
    // The commas keep {1,2} and {12} apart. Unsorted, {3},{1,2} becomes "3,\n1,2,\n"; sorted, it
    // becomes "1,2\n3", the same as {1,2},{3}. The order is that of text, so "10" comes before
    // "2", which is enough for equal sets to match.
    std::string Key(const Board& b) const
    {
        if (!_sort)
        {
            std::string text;
            for (const auto& c : b)
            {
                for (int k : c)
                {
                    text += std::to_string(k) + ",";
                }
                text += "\n";
            }
            return text;
        }
        std::vector<std::string> parts;
        for (const auto& c : b)
        {
            std::string part;
            for (size_t i = 0; i < c.size(); ++i)
            {
                part += (i == 0 ? "" : ",") + std::to_string(c[i]);
            }
            parts.push_back(std::move(part));
        }
        std::sort(parts.begin(), parts.end());
        std::string text;
        for (size_t i = 0; i < parts.size(); ++i)
        {
            text += (i == 0 ? "" : "\n") + parts[i];
        }
        return text;
    }

    int _capacity;
    bool _sort;
};

constexpr int Capacity = 4;

// Twelve colours on fourteen containers: the largest boards designers deal, with two empty containers.
std::vector<Board> Boards(int count)
{
    std::vector<Board> boards;
    boards.reserve(count);
    TessarySolver::SeededRandomSource random(2024);
    TessarySolver::PieceRandomAllocator allocator(random);
    allocator.SetColors({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    allocator.SetContainerCount(14);
    allocator.SetContainerCapacity(Capacity);
    for (int i = 0; i < count; ++i)
    {
        boards.push_back(allocator.AllocateRandomWithoutSolve());
    }
    return boards;
}

// Dealt once, on the first call, and shared by the benchmarks, so they all search the same boards.
const std::vector<Board>& BenchBoards()
{
    static const std::vector<Board> boards = Boards(8);
    return boards;
}

// Bound passed to both searches; the text search stops after at most 20,002 expansions a board.
constexpr int BenchLoops = 20000;

// Boards expanded per second by each search.
struct Rates
{
    double Packed = 0;
    double Text = 0;
};

// Runs both searches over the boards and checks that they agree move for move.
Rates Compare(SolveMethod method, bool sort)
{
    Rates rates;
    double packedSeconds = 0;
    double textSeconds = 0;
    size_t expanded = 0;
    for (const Board& board : BenchBoards())
    {
        // Both searches are constructed outside their timed spans, so only the Solve calls count.
        TessarySolver::Solver solver(Capacity, board, sort);
        auto start = std::chrono::steady_clock::now();
        const auto packed = solver.Solve(method, BenchLoops);
        packedSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

        TextKeyedSearch text(Capacity, sort);
        start = std::chrono::steady_clock::now();
        const auto plain = text.Solve(board, method, BenchLoops);
        textSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

        // The lengths are compared first, so the loop below can index both move lists. Equal
        // Expanded counts also let one total serve both rates.
        bool same = packed.Result == plain.Result && packed.Moves.size() == plain.Moves.size() &&
                    solver.LastStatistics().Expanded == plain.Expanded;
        for (size_t i = 0; same && i < plain.Moves.size(); ++i)
        {
            same = packed.Moves[i].From == plain.Moves[i].first && packed.Moves[i].To == plain.Moves[i].second;
        }
        if (!same)
        {
            throw std::logic_error("the searches disagree");
        }
        expanded += plain.Expanded;
    }
    // Total expansions over total time, so long searches weigh more: 9,000 in 2 s and 1,000 in 0.5
    // s give 4,000 per second, not the mean of 4,500 and 2,000.
    rates.Packed = static_cast<double>(expanded) / packedSeconds;
    rates.Text = static_cast<double>(expanded) / textSeconds;
    return rates;
}

void BM_Speedup(benchmark::State& state)
{
    // The argument is cast straight to the enum, so the 0 and 1 registered below depend on the
    // enumerators' values.
    const auto method = static_cast<SolveMethod>(state.range(0));
    const bool sort = state.range(1) != 0;
    Rates total;
    for (auto _ : state)
    {
        const Rates rates = Compare(method, sort);
        total.Packed += rates.Packed;
        total.Text += rates.Text;
    }
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["packed_exp_per_s"] = total.Packed / iterations;
    state.counters["text_exp_per_s"] = total.Text / iterations;
    // A ratio of the two sums; dividing both by the iterations would cancel out.
    state.counters["speedup"] = total.Packed / total.Text;
}
BENCHMARK(BM_Speedup)
    ->ArgNames({"bfs", "sort"})
    ->Args({0, 1})
    ->Args({1, 1})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// The solver alone, for profiling.
void BM_Solver(benchmark::State& state)
{
    const auto method = static_cast<SolveMethod>(state.range(0));
    size_t expanded = 0;
    for (auto _ : state)
    {
        for (const Board& board : BenchBoards())
        {
            TessarySolver::Solver solver(Capacity, board, true);
            // Keeps the compiler from dropping a search whose result is otherwise unused. Unlike
            // in Compare, building the solver falls inside the timed loop.
            benchmark::DoNotOptimize(solver.Solve(method, BenchLoops));
            expanded += solver.LastStatistics().Expanded;
        }
    }
    // Items are expansions, so the library's items per second is the expansion rate.
    state.SetItemsProcessed(static_cast<int64_t>(expanded));
}
BENCHMARK(BM_Solver)->ArgName("bfs")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// 100,000 expansions on fourteen containers. One piece of the last colour is taken off, so that colour can
// never fill a container and both orders run the whole bound.
void BM_Memory100k(benchmark::State& state)
{
    const auto method = static_cast<SolveMethod>(state.range(0));
    const bool sort = state.range(1) != 0;
    // A copy, because the shared boards must stay whole for the other benchmarks.
    Board board = BenchBoards().front();
    for (auto& container : board)
    {
        if (const auto piece = std::find(container.begin(), container.end(), 12); piece != container.end())
        {
            container.erase(piece);
            break;
        }
    }
    for (auto _ : state)
    {
        const size_t before = liveBytes.load();
        // The peak restarts from what is live now, before the solver is built, so its own storage
        // counts: 50 MB before and a peak of 80 MB report 30.
        peakBytes = before;
        TessarySolver::Solver solver(Capacity, board, sort);
        // The two taken off allow for the expansions made past the bound, giving exactly the
        // 100,000 checked below.
        const auto outcome = solver.Solve(method, 100000 - 2);
        const auto& statistics = solver.LastStatistics();
        if (outcome.Result != SolveResult::LoopOver || statistics.Expanded != 100000)
        {
            throw std::logic_error("the board should run the whole bound");
        }
        state.counters["visited"] = static_cast<double>(statistics.Visited);
        state.counters["peak_MB"] = static_cast<double>(peakBytes.load() - before) / 1e6;
    }
}
// One iteration is enough, as each run overwrites the counters instead of adding to them.
BENCHMARK(BM_Memory100k)
    ->ArgNames({"bfs", "sort"})
    ->Args({0, 1})
    ->Args({1, 1})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
} // namespace

BENCHMARK_MAIN();
