/*
 * Checks subjects, operators, timers, properties and the message broker, mostly where a handler
 * changes what is calling it. Subscriptions are bound to an owner and end with it. Values arrive
 * during OnNext itself, while timers and throttling move on only with Step.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/async/MessageBroker.h"
#include "engine/async/ReactiveProperty.h"
#include "engine/async/Stream.h"
#include "support/Step.h"

using namespace engine;
using testing_support::Step;

namespace
{
class Owner : public Lifetime
{
};
} // namespace

TEST(Streams, AHandlerMayDisposeOrReplaceItselfWhileItRuns)
{
    Subject<int> subject;
    Owner owner;
    std::vector<int> seen;
    // Declared apart from its assignment so that the handler can capture it by reference and
    // dispose of it.
    Subscription first;
    first = subject.AsObservable().Subscribe(owner,
                                             [&](int value)
                                             {
                                                 seen.push_back(value);
                                                 first.Dispose();
                                                 subject.AsObservable().Subscribe(owner, [&](int next)
                                                                                  { seen.push_back(100 + next); });
                                             });
    subject.OnNext(1);
    subject.OnNext(2);
    // There is no 101: a handler added while a value is being sent gets the next value, not the
    // current one.
    EXPECT_EQ(seen, (std::vector<int>{1, 102}));
}

TEST(Streams, AHandlerMayDestroyItsSubject)
{
    auto subject = std::make_unique<Subject<int>>();
    Owner owner;
    int calls = 0;
    subject->AsObservable().Subscribe(owner,
                                      [&]
                                      {
                                          ++calls;
                                          // Destroys the subject, and with it the hold on this
                                          // handler, while OnNext is still running.
                                          subject.reset();
                                      });
    subject->AsObservable().Subscribe(owner, [&] { ++calls; });
    subject->OnNext(1);
    EXPECT_EQ(subject, nullptr);
    // Whether the second handler still gets the value is left open, so one call or two will do.
    EXPECT_GE(calls, 1);
}

TEST(Streams, OwnerBoundHandlersStopWithTheOwnerAndExceptionsStayInside)
{
    Subject<int> subject;
    int calls = 0;
    {
        Owner owner;
        subject.AsObservable().Subscribe(owner, [&] { ++calls; });
        subject.AsObservable().Subscribe(owner, [] { throw std::runtime_error("handler"); });
        // The second handler throws, and OnNext must not pass that on to its caller.
        subject.OnNext(1);
    }
    subject.OnNext(2);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(subject.HasObservers());
}

TEST(Streams, OperatorsTakeWhereSelectAndThrottleFirst)
{
    Subject<int> subject;
    Owner owner;
    std::vector<int> taken;
    bool completed = false;
    subject.AsObservable()
        .Where([](int v) { return v % 2 == 0; })
        .Select([](int v) { return v * 10; })
        .Take(2)
        .Subscribe(
            owner, [&](int v) { taken.push_back(v); }, [&] { completed = true; });
    // Of 1 to 8, the values 2 and 4 pass the filter and use up Take(2), which completes the stream
    // although the subject never does; 6 and 8 are no longer taken.
    for (int i = 1; i <= 8; ++i)
    {
        subject.OnNext(i);
    }
    EXPECT_EQ(taken, (std::vector<int>{20, 40}));
    EXPECT_TRUE(completed);

    int clicks = 0;
    subject.AsObservable().ThrottleFirst(0.2f).Subscribe(owner, [&] { ++clicks; });
    subject.OnNext(1);
    subject.OnNext(1);
    // With frames of 1/60 second, 6 frames are 0.1 seconds, still inside the 0.2 that the first
    // click opened. The 7 after them make 0.217, so the last click counts.
    Step(6);
    subject.OnNext(1);
    EXPECT_EQ(clicks, 1);
    Step(7);
    subject.OnNext(1);
    EXPECT_EQ(clicks, 2);
}

TEST(Streams, TimersFireOnceAfterTheirTimeAndPropertiesReplayTheirValue)
{
    Owner owner;
    int fired = 0;
    Streams::Timer(0.5).Subscribe(owner, [&] { ++fired; });
    // 29 frames are 0.483 seconds, just short of the timer, and 32 are 0.533. The 60 after that
    // show that it does not repeat.
    Step(29);
    EXPECT_EQ(fired, 0);
    Step(3);
    EXPECT_EQ(fired, 1);
    Step(60);
    EXPECT_EQ(fired, 1);

    ReactiveProperty<int> coins(5);
    std::vector<int> seen;
    coins.AsObservable().Subscribe(owner, [&](int v) { seen.push_back(v); });
    // Subscribing has already delivered the 5, and setting an equal value sends nothing, so 5 is
    // seen once.
    coins.SetValue(5);
    coins.SetValue(7);
    EXPECT_EQ(seen, (std::vector<int>{5, 7}));

    std::vector<std::string> messages;
    MessageBroker::Default().Receive<std::string>().Subscribe(owner,
                                                              [&](const std::string& m) { messages.push_back(m); });
    MessageBroker::Default().Publish(std::string("Clear"));
    EXPECT_EQ(messages, std::vector<std::string>{"Clear"});
}
