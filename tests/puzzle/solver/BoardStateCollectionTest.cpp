#include "puzzle/solver/IBoardStateCollection.h"
#include "puzzle/solver/StateRuns.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <stdexcept>
#include <vector>

using TessarySolver::BoardStateQueue;
using TessarySolver::BoardStateStack;
using TessarySolver::IBoardStateCollection;
using TessarySolver::StateRuns;

namespace
{
// Drives a collection with a fixed script of adds and removes and returns what came out.
std::vector<uint32_t> Drain(IBoardStateCollection<uint32_t>& collection)
{
    // Runs of consecutive numbers, breaks, a step back and a repeat, mixed with removes (0).
    const std::vector<uint32_t> script = {5, 6, 7, 0, 8, 9, 0, 0, 20, 21, 3, 3, 0, 4, 0, 0, 0, 10, 11, 12, 13};
    std::vector<uint32_t> out;
    for (uint32_t step : script)
    {
        if (step == 0)
        {
            out.push_back(collection.Remove());
        }
        else
        {
            collection.Add(step);
        }
    }
    while (collection.Count() > 0)
    {
        out.push_back(collection.Remove());
    }
    EXPECT_THROW(collection.Remove(), std::out_of_range);
    return out;
}
} // namespace

TEST(BoardStateCollection, StacksAndQueuesKeepTheirOrderOverRuns)
{
    BoardStateStack<uint32_t> stack;
    BoardStateStack<uint32_t, StateRuns> stackOfRuns;
    BoardStateQueue<uint32_t> queue;
    BoardStateQueue<uint32_t, StateRuns> queueOfRuns;

    const std::vector<uint32_t> lastInFirstOut = Drain(stack);
    EXPECT_EQ(lastInFirstOut, (std::vector<uint32_t>{7, 9, 8, 3, 4, 3, 21, 13, 12, 11, 10, 20, 6, 5}));
    EXPECT_EQ(Drain(stackOfRuns), lastInFirstOut);

    const std::vector<uint32_t> firstInFirstOut = Drain(queue);
    EXPECT_EQ(firstInFirstOut, (std::vector<uint32_t>{5, 6, 7, 8, 9, 20, 21, 3, 3, 4, 10, 11, 12, 13}));
    EXPECT_EQ(Drain(queueOfRuns), firstInFirstOut);
}
