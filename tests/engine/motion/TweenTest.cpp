/*
 * Tweens and sequences are created against an owner, advanced frame by frame and compared with
 * values worked out from frame counts at 60 frames a second. The same cases fix the order of
 * callbacks and what ends a tween: completing, being killed, or losing its target or its owner.
 * Tweens, default ease, play mode and time scale are global, so the fixture resets them around
 * each test that uses it. Many callbacks write to a test's locals, which is why leftover tweens
 * are cleared before another frame can run.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/Log.h"
#include "engine/motion/Ease.h"
#include "engine/motion/Tweens.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "support/Step.h"

using namespace engine;
using testing_support::Step;

namespace
{
// A bare lifetime for tests that need no component as owner. Going out of scope is enough to end
// the tweens it owns.
class Owner : public Lifetime
{
};

// An empty component that stands in as a tween's owner in one test and as its target in another.
class Holder : public Component
{
};

constexpr float Frame = 1.0f / 60.0f;

// Resets the global motion settings before each test, so one that changes the play mode or the
// time scale cannot alter the next. Make records every object it creates for TearDown to destroy.
class Tweening : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Tweens::Clear();
        Tweens::SetPlayOnCreate(PlayOnCreate::SingleTweens);
        SetDefaultEase(Ease::QuadOut);
        Time::SetTimeScale(1);
    }
    void TearDown() override
    {
        // The tweens of a test write to its locals.
        Tweens::Clear();
        // Some tests destroy their objects themselves. The Ref then gives null and the object is
        // skipped; the Step afterwards lets the remaining destructions take place before the next
        // test.
        for (auto& object : _objects)
        {
            if (SceneObject* alive = object.Get())
            {
                World::I().Destroy(*alive);
            }
        }
        Step();
        Time::SetTimeScale(1);
    }
    SceneObject& Make(const std::string& name)
    {
        SceneObject& object = World::I().CreateObject(name);
        _objects.emplace_back(object);
        return object;
    }

    // As a fixture member it outlives the test body and TearDown, so tweens owned by it never end
    // early by accident.
    Owner _owner;
    std::vector<Ref<SceneObject>> _objects;
};
} // namespace

TEST(Ease, EveryCodeLandsOnItsEndpointsAndFollowsItsCurve)
{
    SetDefaultEase(Ease::QuadOut);
    struct Case
    {
        int Code;
        float AtQuarter;
        float AtThreeQuarters;
    };
    // Values at t = 0.25 and t = 0.75 tell the curves apart. Row 5, for example, is t * t: 0.0625
    // and 0.5625. Rows 0 and 6 are both 1 - (1 - t) * (1 - t), which gives 1 - 0.5625 = 0.4375.
    // Rows such as 23 and 25 go below 0 or above 1 on the way, so eased values must not be
    // clamped.
    const Case cases[] = {
        {0, 0.437500f, 0.937500f},  {1, 0.250000f, 0.750000f},   {2, 0.076120f, 0.617317f},
        {3, 0.382683f, 0.923880f},  {4, 0.146447f, 0.853553f},   {5, 0.062500f, 0.562500f},
        {6, 0.437500f, 0.937500f},  {7, 0.125000f, 0.875000f},   {8, 0.015625f, 0.421875f},
        {9, 0.578125f, 0.984375f},  {10, 0.062500f, 0.937500f},  {11, 0.003906f, 0.316406f},
        {12, 0.683594f, 0.996094f}, {13, 0.031250f, 0.968750f},  {14, 0.000977f, 0.237305f},
        {15, 0.762695f, 0.999023f}, {16, 0.015625f, 0.984375f},  {17, 0.005524f, 0.176777f},
        {18, 0.823223f, 0.994476f}, {19, 0.015625f, 0.984375f},  {20, 0.031754f, 0.338562f},
        {21, 0.661438f, 0.968246f}, {22, 0.066987f, 0.933013f},  {23, -0.005104f, 0.067650f},
        {24, 0.932350f, 1.005104f}, {25, -0.011049f, 1.011049f}, {26, -0.064137f, 0.182590f},
        {27, 0.817410f, 1.064137f}, {28, -0.099682f, 1.099682f}, {29, 0.041136f, 0.527344f},
        {30, 0.472656f, 0.958864f}, {31, 0.140625f, 0.859375f},
    };
    // Keeps the table complete, since a lost row would otherwise go unnoticed.
    ASSERT_EQ(std::size(cases), 32u);
    for (const Case& c : cases)
    {
        const Ease ease = EaseFromCode(c.Code);
        EXPECT_EQ(static_cast<int>(ease), c.Code);
        // The endpoints are compared exactly, because a finished tween has to land on its end
        // value without a rounding error.
        EXPECT_EQ(EaseValue(ease, 0), 0.0f) << c.Code;
        EXPECT_EQ(EaseValue(ease, 1), 1.0f) << c.Code;
        EXPECT_NEAR(EaseValue(ease, 0.25f), c.AtQuarter, 1e-5f) << c.Code;
        EXPECT_NEAR(EaseValue(ease, 0.75f), c.AtThreeQuarters, 1e-5f) << c.Code;
    }
    // Codes from data are checked; the default can be changed and Unset follows it.
    EXPECT_EQ(EaseFromCode(32), Ease::Unset);
    EXPECT_EQ(EaseFromCode(-1), Ease::Unset);
    SetDefaultEase(Ease::Linear);
    EXPECT_FLOAT_EQ(EaseValue(Ease::Unset, 0.25f), 0.25f);
    // This test runs without the fixture, so it puts the global default back by hand.
    SetDefaultEase(Ease::QuadOut);
}

TEST_F(Tweening, SingleTweensStartByThemselvesAndSequencesWaitForPlay)
{
    Transform& transform = Make("Piece").GetTransform();
    Tween move = Tweens::MoveLocal(_owner, transform, {1, 0, 0}, 0.5f).Eased(Ease::Linear);
    Sequence sequence = Tweens::NewSequence(_owner);
    EXPECT_TRUE(move.IsPlaying());
    EXPECT_TRUE(sequence.IsActive());
    EXPECT_FALSE(sequence.IsPlaying());

    Step(15);
    EXPECT_NEAR(transform.LocalPosition().x, 0.5f, 1e-4f);
    Step(15);
    EXPECT_FLOAT_EQ(transform.LocalPosition().x, 1.0f);
    EXPECT_FALSE(move.IsActive());
    // Thirty frames have passed, yet the empty sequence is still active: time does not use up a
    // sequence that has not been played.
    EXPECT_TRUE(sequence.IsActive());

    // All starts sequences on creation as well, while None holds back even the single tweens.
    Tweens::SetPlayOnCreate(PlayOnCreate::All);
    EXPECT_TRUE(Tweens::NewSequence(_owner).IsPlaying());
    Tweens::SetPlayOnCreate(PlayOnCreate::None);
    EXPECT_FALSE(Tweens::DelayedCall(_owner, 1, [] {}).IsPlaying());
}

TEST_F(Tweening, SequencePlacesAppendJoinInsertAndCallbacksOnOneTimeline)
{
    Transform& transform = Make("Piece").GetTransform();
    std::vector<std::string> events;
    // The returned closure keeps its own copy of the name, because it runs long after the argument
    // is gone. The event list is shared by reference.
    auto log = [&](const std::string& name) { return [&events, name] { events.push_back(name); }; };
    float scale = 0;

    // The timeline in seconds: first move 0 to 0.5 with the float beside it from 0 to 0.25, the
    // call at 0.5, the interval up to 0.75, the last move up to 1. Insert places its call at 0.25
    // without moving the end, so the duration stays 1.
    Sequence sequence = Tweens::NewSequence(_owner);
    sequence.OnStart(log("start"))
        .Append(Tweens::MoveLocal(_owner, transform, {1, 0, 0}, 0.5f).Eased(Ease::Linear).OnComplete(log("moved")))
        .Join(Tweens::Between<float>(_owner, 0, 2, 0.25f, [&](float v) { scale = v; })
                  .Eased(Ease::Linear)
                  .OnStart(log("joined")))
        .AppendCallback(log("call@0.5"))
        .AppendInterval(0.25f)
        .Insert(0.25f, Tweens::DelayedCall(_owner, 0, log("inserted@0.25")))
        .Append(Tweens::MoveLocal(_owner, transform, {1, 2, 0}, 0.25f).Eased(Ease::Linear))
        // Once it has ended it reads so, already inside its own on-complete.
        .OnComplete([&] { events.emplace_back(sequence.IsActive() ? "complete while active" : "complete"); })
        .OnKill(log("kill"));
    EXPECT_FLOAT_EQ(sequence.Duration(), 1.0f);

    // The sequence is not playing yet, so these frames must neither advance it nor raise an event.
    Step(3);
    EXPECT_TRUE(events.empty());
    sequence.Play();
    // Each frame advances it by a frame's time, the first one included.
    Step();
    EXPECT_EQ(events, (std::vector<std::string>{"start", "joined"}));
    // Frame 15 is 0.25 s: the first move is halfway, the joined float has finished and the
    // inserted call is due.
    Step(14);
    EXPECT_NEAR(transform.LocalPosition().x, 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(scale, 2.0f);
    EXPECT_EQ(events.back(), "inserted@0.25");
    Step(15);
    // Two events fall on 0.5 s. The move's completion comes before the call appended after it.
    EXPECT_EQ(events, (std::vector<std::string>{"start", "joined", "inserted@0.25", "moved", "call@0.5"}));
    // The interval holds everything still; the last move starts from where the first one ended.
    Step(14);
    EXPECT_EQ(transform.LocalPosition(), glm::vec3(1, 0, 0));
    // This is frame 52, 7 frames after the last move began at frame 45. It lasts 15 frames, hence
    // 7/15 of the way to 2.
    Step(8);
    EXPECT_NEAR(transform.LocalPosition().y, 2 * (7.0f / 15.0f), 1e-3f);
    Step(8);
    EXPECT_EQ(transform.LocalPosition(), glm::vec3(1, 2, 0));
    // The kill callback also runs after a normal end, as the very last event and right after
    // on-complete.
    EXPECT_EQ(events.back(), "kill");
    EXPECT_EQ(events[events.size() - 2], "complete");
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(Tweening, LoopsRestartOrRunBackAndForth)
{
    struct Case
    {
        int Cycles;
        LoopMode Mode;
        float AtThreeQuarters;
        float AtEnd;
        bool ActiveAfterTwoSeconds;
    };
    // 45 frames are one and a half cycles of 0.5 s. Restart is then halfway up its second cycle
    // and BackAndForth halfway down, so both read 0.5. After two seconds three restarts have ended
    // on 1, while two back-and-forth cycles have ended on 0.
    const Case cases[] = {
        {3, LoopMode::Restart, 0.5f, 1.0f, false},
        {2, LoopMode::BackAndForth, 0.5f, 0.0f, false},
        {Tween::Endless, LoopMode::BackAndForth, 0.5f, 1.0f, true},
    };
    for (const Case& c : cases)
    {
        float value = -1;
        Tween tween = Tweens::Between<float>(_owner, 0, 1, 0.5f, [&](float v) { value = v; })
                          .Eased(Ease::Linear)
                          .Looped(c.Cycles, c.Mode);
        Step(45);
        EXPECT_NEAR(value, c.AtThreeQuarters, 1e-3f) << c.Cycles;
        Step(75);
        EXPECT_EQ(tween.IsActive(), c.ActiveAfterTwoSeconds) << c.Cycles;
        if (tween.IsActive())
        {
            // An endless tween completes at the end of the cycle it is in: here its fifth, a forward one.
            Step(15);
            tween.Complete();
        }
        EXPECT_FLOAT_EQ(value, c.AtEnd) << c.Cycles;
        EXPECT_FALSE(tween.IsActive());
    }

    // A looping sequence runs its calls once per cycle and starts each cycle from its first values.
    Transform& transform = Make("Looper").GetTransform();
    // Three cycles of 0.25 s fill the 45 frames below. The first callback records x at each
    // cycle's start, so a loop that did not put the position back would record 1 from the second
    // cycle on.
    int calls = 0;
    std::vector<float> cycleStarts;
    Sequence sequence = Tweens::NewSequence(_owner)
                            .AppendCallback([&] { cycleStarts.push_back(transform.LocalPosition().x); })
                            .Append(Tweens::MoveLocal(_owner, transform, {1, 0, 0}, 0.25f).Eased(Ease::Linear))
                            .AppendCallback([&] { ++calls; })
                            .Looped(3);
    sequence.Play();
    Step(45);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(cycleStarts, (std::vector<float>{0, 0, 0}));
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(Tweening, KillStopsWhereItIsAndKillWithCompleteJumpsToTheEnd)
{
    Transform& transform = Make("Piece").GetTransform();
    for (bool complete : {false, true})
    {
        // Both passes share the transform, so the second one has to start from zero again.
        transform.SetLocalPosition({0, 0, 0});
        int completed = 0;
        int killed = 0;
        bool innerCall = false;
        Sequence sequence = Tweens::NewSequence(_owner)
                                .Append(Tweens::MoveLocal(_owner, transform, {2, 0, 0}, 1).Eased(Ease::Linear))
                                .AppendCallback([&] { innerCall = true; })
                                .OnComplete([&] { ++completed; })
                                .OnKill([&] { ++killed; });
        sequence.Play();
        Step(30);
        // Half of the one-second move is done, so a plain kill leaves x at 1 and a completing one
        // sets it to 2. On-complete runs only in the second case, on-kill in both.
        sequence.Kill(complete);
        EXPECT_NEAR(transform.LocalPosition().x, complete ? 2.0f : 1.0f, 1e-3f);
        EXPECT_EQ(completed, complete ? 1 : 0);
        EXPECT_EQ(killed, 1);
        // Completing skips the calls inside it unless asked for them.
        EXPECT_FALSE(innerCall);
        EXPECT_FALSE(sequence.IsActive());

        // Handles to an ended sequence may still be used: further calls do nothing, raise no
        // second on-kill and leave the position alone.
        sequence.Kill(true);
        sequence.Complete();
        Step(60);
        EXPECT_EQ(killed, 1);
        EXPECT_NEAR(transform.LocalPosition().x, complete ? 2.0f : 1.0f, 1e-3f);
    }

    bool innerCall = false;
    Sequence withCalls = Tweens::NewSequence(_owner).AppendInterval(1).AppendCallback([&] { innerCall = true; });
    // Passing true runs the inner calls too, even though this sequence was never played.
    withCalls.Complete(true);
    EXPECT_TRUE(innerCall);
    // A handle that refers to no tween accepts calls and reads as inactive.
    TweenHandle empty;
    empty.Kill();
    EXPECT_FALSE(empty.IsActive());
}

TEST_F(Tweening, ScaledTweensFollowTheTimeScaleAndUnscaledOnesDoNot)
{
    bool scaledDone = false;
    bool unscaledDone = false;
    bool delayedDone = false;
    Time::SetTimeScale(0.5f);
    // At half speed this 0.5 s tween needs 60 frames, while the unscaled one below needs 30. The
    // checks at frames 29, 30 and 60 tell them apart.
    Tweens::Between<float>(_owner, 0, 1, 0.5f, [](float) {}).OnComplete([&] { scaledDone = true; });
    Tweens::Between<float>(_owner, 0, 1, 0.5f, [](float) {})
        .Timed(TimeMode::Unscaled)
        .OnComplete([&] { unscaledDone = true; });
    // No time mode is given, yet the call arrives after 30 frames at half speed. Delayed calls
    // therefore ignore the time scale by default, unlike ordinary tweens.
    Tweens::DelayedCall(_owner, 0.5f, [&] { delayedDone = true; });
    Step(29);
    EXPECT_FALSE(unscaledDone);
    Step(1);
    EXPECT_TRUE(unscaledDone);
    EXPECT_TRUE(delayedDone);
    EXPECT_FALSE(scaledDone);
    Step(30);
    EXPECT_TRUE(scaledDone);

    // A delay counts in the tween's own time, and on-start waits for it.
    Time::SetTimeScale(1);
    bool started = false;
    float value = -1;
    // The delay takes 15 frames. After 14 the setter has not been called, so the value is still
    // -1; after 16 the tween has started and written to it.
    Tweens::Between<float>(_owner, 0, 1, 0.5f, [&](float v) { value = v; })
        .Delayed(0.25f)
        .Timed(TimeMode::Unscaled)
        .OnStart([&] { started = true; });
    Step(14);
    EXPECT_FALSE(started);
    EXPECT_EQ(value, -1);
    Step(2);
    EXPECT_TRUE(started);
    EXPECT_GE(value, 0);
}

TEST_F(Tweening, ATweenWhoseTargetIsDestroyedStopsSafely)
{
    SceneObject& doomed = Make("Doomed");
    SceneObject& survivor = Make("Survivor");
    bool killed = false;
    bool completed = false;
    Tween alone = Tweens::Move(_owner, doomed.GetTransform(), {5, 0, 0}, 1)
                      .OnKill([&] { killed = true; })
                      .OnComplete([&] { completed = true; });
    // In a sequence the lost member goes quiet and the others go on.
    bool sequenceDone = false;
    Sequence sequence = Tweens::NewSequence(_owner)
                            .Append(Tweens::Scale(_owner, doomed.GetTransform(), 3, 0.5f))
                            .Join(Tweens::MoveLocal(_owner, survivor.GetTransform(), {0, 1, 0}, 1).Eased(Ease::Linear))
                            .Append(Tweens::RotateLocal(_owner, doomed.GetTransform(), glm::quat({0, 1, 0}), 0.5f))
                            .OnComplete([&] { sequenceDone = true; });
    sequence.Play();
    Step(10);
    // Destruction comes after the motion phase; the next one finds the target gone.
    World::I().Destroy(doomed);
    Step(2);
    EXPECT_FALSE(alone.IsActive());
    EXPECT_TRUE(killed);
    // Losing the target counts as a kill: on-kill runs and on-complete does not. Losing the owner,
    // tested further down, runs neither.
    EXPECT_FALSE(completed);
    EXPECT_TRUE(sequence.IsActive());
    // The sequence takes at most 1.5 s, or 90 frames, so it is over by now. It reaches its
    // on-complete even though two of its three members lost their target.
    Step(90);
    EXPECT_TRUE(sequenceDone);
    EXPECT_FLOAT_EQ(survivor.GetTransform().LocalPosition().y, 1.0f);

    // A setter that follows a dead reference throws; that is logged and ends the tween.
    SceneObject& other = Make("Other");
    Ref<SceneObject> ref(other);
    const int errors = Log::ErrorCount();
    // This tween knows only a getter and a setter, so nothing tells it which object it depends on.
    // The loss shows only when the setter follows the dead reference.
    Tween viaRef = Tweens::Animate<float>(
        _owner, [] { return 0.0f; },
        [ref](float v) {
            ref->GetTransform().SetLocalPosition({v, 0, 0});
        },
        1, 1);
    Step(5);
    World::I().Destroy(other);
    Step(2);
    EXPECT_FALSE(viaRef.IsActive());
    EXPECT_EQ(Log::ErrorCount(), errors + 1);
}

TEST_F(Tweening, ACallbackMayKillItsOwnTweenAndStartAnother)
{
    Transform& transform = Make("Piece").GetTransform();
    // Both handles are declared ahead because the callback captures them by reference and uses
    // them while the sequence is running.
    Sequence first;
    Tween second;
    bool lastMemberRan = false;
    int kills = 0;
    first = Tweens::NewSequence(_owner)
                .Append(Tweens::MoveLocal(_owner, transform, {1, 0, 0}, 0.25f))
                .AppendCallback(
                    [&]
                    {
                        // The kill happens in the middle of the sequence's own update. The delayed
                        // call appended after it is due at the same moment, 0.25 s, and must not
                        // run any more.
                        first.Kill();
                        second = Tweens::MoveLocal(_owner, transform, {0, 3, 0}, 0.25f).Eased(Ease::Linear);
                    })
                .Append(Tweens::DelayedCall(_owner, 0, [&] { lastMemberRan = true; }))
                .OnKill([&] { ++kills; });
    first.Play();
    Step(16);
    EXPECT_FALSE(first.IsActive());
    EXPECT_EQ(kills, 1);
    EXPECT_TRUE(second.IsPlaying());
    Step(16);
    EXPECT_FALSE(lastMemberRan);
    EXPECT_EQ(transform.LocalPosition(), glm::vec3(0, 3, 0));

    // An on-complete that starts the next tween on the same target chains them.
    int legs = 0;
    // The function captures itself by reference, so it has to stay in scope until the last tween
    // is done. Three legs of 6 frames each fit into the 30 frames below. The completions raise
    // legs to 1, 2 and 3; the first two start moves to z = 1 and z = 2, and the third starts none.
    std::function<void()> next = [&]
    {
        if (++legs < 3)
        {
            Tweens::MoveLocal(_owner, transform, {0, 0, static_cast<float>(legs)}, 0.1f).OnComplete(next);
        }
    };
    Tweens::MoveLocal(_owner, transform, {0, 0, 0}, 0.1f).OnComplete(next);
    Step(30);
    EXPECT_EQ(legs, 3);
    EXPECT_FLOAT_EQ(transform.LocalPosition().z, 2.0f);
}

TEST_F(Tweening, TweensEndSilentlyWithTheirOwner)
{
    SceneObject& object = Make("Piece");
    Holder& holder = object.AddComponent<Holder>();
    Transform& transform = Make("Other").GetTransform();
    bool callback = false;
    // The owner sits on one object and the target on another, so only the owner's end can stop
    // this tween.
    Tween tween = Tweens::MoveLocal(holder, transform, {1, 0, 0}, 1).OnKill([&] { callback = true; });
    Tween delayed = Tweens::DelayedCall(holder, 0.5f, [&] { callback = true; });
    {
        // This owner is gone before a frame runs, so its tween never touches the scale.
        Owner shortLived;
        Tweens::Scale(shortLived, transform, 4, 1).OnKill([&] { callback = true; });
    }
    Step(10);
    EXPECT_EQ(transform.LocalScale(), glm::vec3(1));
    World::I().Destroy(holder);
    Step();
    // Taken after the owner is destroyed. The tween must leave the position where it got to,
    // neither finishing the move nor going back.
    const float x = transform.LocalPosition().x;
    EXPECT_FALSE(tween.IsActive());
    EXPECT_FALSE(delayed.IsActive());
    Step(60);
    EXPECT_FALSE(callback);
    EXPECT_FLOAT_EQ(transform.LocalPosition().x, x);
    EXPECT_EQ(Tweens::Count(), 0);
}

TEST_F(Tweening, AnExceptionInACallbackEndsThatCallAlone)
{
    float value = 0;
    bool completed = false;
    const int errors = Log::ErrorCount();
    // A throwing on-start is logged once and the tween runs on to its end. A throwing setter, by
    // contrast, ends its tween.
    Tweens::Between<float>(_owner, 0, 1, 0.1f, [&](float v) { value = v; })
        .OnStart([] { throw std::runtime_error("broken start"); })
        .OnComplete([&] { completed = true; });
    Step(10);
    EXPECT_TRUE(completed);
    EXPECT_FLOAT_EQ(value, 1.0f);
    EXPECT_EQ(Log::ErrorCount(), errors + 1);
}

TEST_F(Tweening, KillTargetEndsOnlyTheTweensOfThatTarget)
{
    SceneObject& hand = Make("Hand");
    SceneObject& other = Make("Other");
    Holder& group = other.AddComponent<Holder>();
    float alpha = 0;
    Tween bob = Tweens::MoveLocal(_owner, hand.GetTransform(), {0, 1, 0}, 1).Looped(Tween::Endless);
    // A tween made from a getter and a setter has no target by itself. Targeting names one, so
    // that KillTarget can find it.
    Tween fade = Tweens::Animate<float>(
                     _owner, [&] { return alpha; }, [&](float a) { alpha = a; }, 1, 1)
                     .Targeting(group);
    // Its target is the transform of the same object that carries group. Killing by the component
    // must not reach it, so targets are told apart below the level of the object.
    Tween untouched = Tweens::MoveLocal(_owner, other.GetTransform(), {1, 0, 0}, 1);
    Step(5);
    // The tween was given the hand's transform, yet it is found through the object. The result is
    // the number of tweens ended.
    EXPECT_EQ(Tweens::KillTarget(hand), 1);
    // Passing true completes the tween as it is killed, which takes alpha straight to 1.
    EXPECT_EQ(Tweens::KillTarget(group, true), 1);
    EXPECT_FALSE(bob.IsActive());
    EXPECT_FALSE(fade.IsActive());
    EXPECT_FLOAT_EQ(alpha, 1.0f);
    EXPECT_TRUE(untouched.IsActive());
}

TEST_F(Tweening, TransformTweensReachTheirEnds)
{
    Transform& parent = Make("Parent").GetTransform();
    parent.SetLocalPosition({10, 0, 0});
    SceneObject& child = parent.Object().CreateChild("Child");
    Transform& transform = child.GetTransform();
    const glm::quat turned = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));

    // Move works in world space: under a parent at x = 10 the child ends at (0, 0, 5) locally. The
    // tweens last 12 frames, and a thirteenth leaves room for rounding.
    Tweens::Move(_owner, transform, {10, 0, 5}, 0.2f);
    Tweens::Rotate(_owner, transform, turned, 0.2f);
    Tweens::Scale(_owner, transform, 2, 0.2f);
    Step(13);
    EXPECT_NEAR(glm::distance(transform.Position(), glm::vec3(10, 0, 5)), 0, 1e-4f);
    EXPECT_NEAR(glm::dot(transform.Rotation(), turned), 1, 1e-5f);
    EXPECT_EQ(transform.LocalScale(), glm::vec3(2));

    // Euler tweens go angle by angle, so a whole turn is possible; a zero-length look-at turns at once.
    transform.SetLocalRotation({1, 0, 0, 0});
    // Six of the twelve frames give 180 degrees. A quaternion tween would not move at all here,
    // since a turn of 360 degrees ends on the rotation it starts from.
    Tweens::RotateLocalEuler(_owner, transform, {0, 360, 0}, 0.2f).Eased(Ease::Linear);
    Step(6);
    EXPECT_NEAR(transform.LocalEulerAngles().y, 180, 0.5f);
    Step(6);
    Tweens::LookAt(_owner, transform, transform.Position() + glm::vec3(1, 0, 0));
    Step();
    EXPECT_NEAR(glm::dot(transform.Forward(), glm::vec3(1, 0, 0)), 1, 1e-4f);
}

TEST_F(Tweening, PunchesSwingAndReturnToTheStart)
{
    struct Case
    {
        float Elasticity;
        bool SwingsBack;
    };
    Transform& transform = Make("Piece").GetTransform();
    for (const Case c : {Case{0, false}, Case{1, true}})
    {
        // Starting away from the origin shows that a punch returns to where it began and not to
        // zero. The swing is measured from this y of 1.
        transform.SetLocalPosition({1, 1, 1});
        Tweens::PunchPosition(_owner, transform, {0, 1, 0}, 0.5f, 4, c.Elasticity);
        float highest = 0;
        float lowest = 0;
        // The punch lasts 30 frames and two more make sure it is over. Highest and lowest are
        // gathered on every frame because the peaks fall in between.
        for (int i = 0; i < 32; ++i)
        {
            Step();
            highest = std::max(highest, transform.LocalPosition().y - 1);
            lowest = std::min(lowest, transform.LocalPosition().y - 1);
        }
        EXPECT_GT(highest, 0.7f);
        // With an elasticity of 0 the swing stays near or above the start; with 1 it also passes
        // clearly below it.
        EXPECT_EQ(lowest < -0.3f, c.SwingsBack);
        EXPECT_EQ(transform.LocalPosition(), glm::vec3(1, 1, 1));
    }

    const glm::quat rest = transform.LocalRotation();
    Tweens::PunchRotation(_owner, transform, {0, 0, 20}, 0.3f);
    Tweens::PunchScale(_owner, transform, {0.5f, 0.5f, 0.5f}, 0.3f);
    Step(2);
    // The dot product of two unit quaternions is 1 when they are the same rotation, so a smaller
    // value means the punch is under way.
    EXPECT_LT(glm::dot(transform.LocalRotation(), rest), 0.9999f);
    // 22 frames in all cover the 18 that a punch of 0.3 s takes.
    Step(20);
    EXPECT_NEAR(glm::dot(transform.LocalRotation(), rest), 1, 1e-6f);
    EXPECT_EQ(transform.LocalScale(), glm::vec3(1));
}
