/*
 * Runs coroutines bound to a Lifetime owner and checks when they start, wait, stop and fail. Start
 * runs a routine up to its first wait, and Step then plays the frames that resume it. Routines and
 * Time are shared by all tests, so a test that leaves a routine running or changes the time scale
 * has to undo it.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/Log.h"
#include "engine/async/Task.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "support/Step.h"

using namespace engine;
using testing_support::Step;

namespace
{
class Owner : public Lifetime
{
};

Task<int> Answer()
{
    co_await NextFrame();
    co_return 42;
}

// Has no end of its own; it stops with its owner or through Routines.
Task<> Count(int& counter)
{
    for (;;)
    {
        ++counter;
        co_await NextFrame();
    }
}
} // namespace

TEST(Routines, RunsToTheFirstWaitAtOnceAndAwaitsResults)
{
    Owner owner;
    int result = 0;
    bool started = false;
    // The lambda is kept in a variable because the coroutine reaches its captures through the
    // lambda object, which must live until the routine ends.
    auto routine = [&]() -> Task<>
    {
        started = true;
        result = co_await Answer();
    };
    Routines::Start(owner, routine());
    EXPECT_TRUE(started);
    EXPECT_EQ(result, 0);
    Step();
    EXPECT_EQ(result, 42);
    EXPECT_EQ(Routines::Count(), 0u);
}

TEST(Routines, ScaledSecondsFollowTheTimeScaleAndRealSecondsDoNot)
{
    Owner owner;
    bool scaled = false;
    bool real = false;
    auto wait = [](bool& flag, bool useReal) -> Task<>
    {
        if (useReal)
        {
            co_await RealSeconds(0.5);
        }
        else
        {
            co_await Seconds(0.5);
        }
        flag = true;
    };
    Time::SetTimeScale(0.5f);
    Routines::Start(owner, wait(scaled, false));
    Routines::Start(owner, wait(real, true));
    // The counts fit frames of 1/60 second: 31 frames are 0.517 real seconds but 0.258 at half
    // speed, and 62 frames are 0.517 scaled seconds.
    Step(31);
    EXPECT_TRUE(real);
    EXPECT_FALSE(scaled);
    Step(31);
    EXPECT_TRUE(scaled);
    Time::SetTimeScale(1);
}

TEST(Routines, EndsWithItsOwner)
{
    int counter = 0;
    {
        Owner owner;
        Routines::Start(owner, Count(counter));
        Step(3);
    }
    const int before = counter;
    Step(3);
    EXPECT_EQ(counter, before);
    EXPECT_EQ(Routines::Count(), 0u);
}

TEST(Routines, ARoutineMayStopItselfOrTheRoutineThatAwaitsIt)
{
    Owner owner;
    RoutineHandle outer;
    bool afterInner = false;
    bool innerGoesOn = false;
    auto inner = [&]() -> Task<>
    {
        co_await NextFrame();
        // Stopping does not cut off the code that is running: it goes on to its next wait and is
        // not resumed from there. The wait before this line matters too, since outer is assigned
        // only once Start has returned.
        Routines::Stop(outer);
        innerGoesOn = true;
        co_await NextFrame();
        ADD_FAILURE() << "a stopped routine resumed";
    };
    auto body = [&]() -> Task<>
    {
        co_await inner();
        afterInner = true;
    };
    outer = Routines::Start(owner, body());
    Step(3);
    EXPECT_TRUE(innerGoesOn);
    EXPECT_FALSE(afterInner);
    EXPECT_EQ(Routines::Count(), 0u);

    RoutineHandle self;
    int runs = 0;
    auto selfStopping = [&]() -> Task<>
    {
        for (;;)
        {
            // The first run happens inside Start, before self is assigned, so the second is the
            // earliest that can stop itself.
            if (++runs == 2)
            {
                Routines::Stop(self);
            }
            co_await NextFrame();
        }
    };
    self = Routines::Start(owner, selfStopping());
    Step(5);
    EXPECT_EQ(runs, 2);
}

TEST(Routines, AnExceptionEndsThatRoutineAloneAndIsLogged)
{
    Owner owner;
    int counter = 0;
    auto failing = []() -> Task<>
    {
        co_await NextFrame();
        throw std::runtime_error("broken");
    };
    const int errors = Log::ErrorCount();
    Routines::Start(owner, failing());
    Routines::Start(owner, Count(counter));
    Step(3);
    EXPECT_EQ(Log::ErrorCount(), errors + 1);
    EXPECT_GE(counter, 3);
    // The count never ends by itself; no engine is here to clear it at the end.
    Routines::StopAll(owner);
}

TEST(Routines, ChildExceptionsReachTheAwaitingRoutine)
{
    Owner owner;
    bool caught = false;
    auto child = []() -> Task<int>
    {
        co_await NextFrame();
        throw std::runtime_error("child");
    };
    auto parent = [&]() -> Task<>
    {
        try
        {
            // The child's exception is rethrown here, in the frame in which it is thrown.
            co_await child();
        }
        catch (const std::runtime_error&)
        {
            caught = true;
        }
    };
    Routines::Start(owner, parent());
    Step(2);
    EXPECT_TRUE(caught);
}

TEST(Routines, WaitUntilIsCheckedFromTheNextFrame)
{
    Owner owner;
    bool flag = true;
    int resumedAt = -1;
    auto routine = [&]() -> Task<>
    {
        // The condition already holds, yet the routine still gives up the current frame.
        co_await WaitUntil([&] { return flag; });
        resumedAt = static_cast<int>(Time::FrameCount());
    };
    const int start = static_cast<int>(Time::FrameCount());
    Routines::Start(owner, routine());
    EXPECT_EQ(resumedAt, -1);
    Step();
    EXPECT_EQ(resumedAt, start + 1);
}
