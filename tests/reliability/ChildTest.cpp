#include "reliability/Child.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <stdexcept>

namespace
{

// A child that throws must end there: carried on into the rest of the test, it would report as a second
// copy of the test, with results of its own.
TEST(Child, AnExceptionEndsTheChildAndFailsTheTestOnceInTheParent)
{
    reliability::ChildOutcome outcome;
    EXPECT_NONFATAL_FAILURE(outcome = reliability::InChild(
                                [](int pipe) -> int
                                {
                                    reliability::Tell(pipe, "before");
                                    throw std::runtime_error("the disk went away");
                                }),
                            "in the child, exception: the disk went away");
    EXPECT_EQ(outcome.Exit, testing_support::ChildThrew);
    EXPECT_EQ(outcome.Lines.front(), "before");
    EXPECT_EQ(outcome.Lines.size(), 2u) << ::testing::PrintToString(outcome.Lines);
}

} // namespace
