/*
 * These tests play keyframed clips on a small object tree and compare poses, float channels and
 * normalized time with values worked out from frame counts. Normalized time is elapsed time
 * divided by clip length, and it keeps growing past 1. Playing a state poses its targets at once,
 * while frames advance it from there. Each layer has its own states and its own current one, and a
 * coroutine can wait on that state by polling it every frame.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/async/Task.h"
#include "engine/motion/StateAnimator.h"
#include "engine/scene/World.h"
#include "support/Step.h"

using namespace engine;
using testing_support::Step;

namespace
{
// Serves both as the owner of a float binding and as the receiver of its values. The start value
// of -1 lies outside the channel's 0 to 1, so it means nothing was ever written.
class Fader : public Component
{
public:
    float Alpha = -1;
};

// Holds references only. The objects belong to the World, so a Rig can be returned by value.
struct Rig
{
    SceneObject& Root;
    SceneObject& Window;
    StateAnimator& Animator;
};

// Idle is added first and so becomes the state the animator starts in. Targets are named relative
// to the animator's object: an empty path is the root itself, and the window is found both by its
// full path and by its bare name, though it lies two levels down.
Rig MakeRig()
{
    SceneObject& root = World::I().CreateObject("Popup");
    SceneObject& window = root.CreateChild("Frame").CreateChild("Window");
    auto& animator = root.AddComponent<StateAnimator>();
    animator.AddState("Idle", ClipBuilder(1).Scale("Frame/Window", {{0, glm::vec3(1)}}));
    animator.AddState("Show", ClipBuilder(0.5f)
                                  .Scale("Window", {{0, glm::vec3(0)}, {0.5f, glm::vec3(1)}})
                                  .Position("", {{0, glm::vec3(0, -2, 0)}, {0.5f, glm::vec3(0)}}));
    animator.AddState("Spin",
                      ClipBuilder(0.25f).Looping().Rotation("Window", {{0, glm::vec3(0)}, {0.25f, {0, 0, 90}}}));
    return {root, window, animator};
}

// The game's wait on an animation: the layer still plays the state it played then, and has not ended a pass.
Task<> WaitForAnimation(StateAnimator& animator, bool& done)
{
    // The state is read only after a frame has passed, and its id is copied into the condition. A
    // later switch then shows up as a different id and ends the wait.
    co_await NextFrame();
    const uint32_t playing = animator.Current(0).StateId;
    co_await WaitWhile(
        [&animator, playing]
        {
            const auto current = animator.Current(0);
            return current.StateId == playing && current.NormalizedTime < 1;
        });
    done = true;
}
} // namespace

TEST(StateAnimator, ReportsTheCurrentStateAndItsNormalizedTime)
{
    Rig rig = MakeRig();
    EXPECT_EQ(rig.Animator.Current(0).StateId, StateAnimator::IdOf("Idle"));
    EXPECT_EQ(rig.Animator.Current(0).NormalizedTime, 0);
    // A layer that does not exist reports a state id of 0 and is no error.
    EXPECT_EQ(rig.Animator.Current(3).StateId, 0u);
    EXPECT_NE(StateAnimator::IdOf("Show"), StateAnimator::IdOf("Hide"));

    ASSERT_TRUE(rig.Animator.Play("Show"));
    // No frame has run since Play, so Play itself must have applied the first key.
    EXPECT_EQ(rig.Window.GetTransform().LocalScale(), glm::vec3(0));
    // 15 frames are 0.25 s, half of the clip: the scale is halfway from 0 to 1 and the root
    // halfway from -2 to 0.
    Step(15);
    EXPECT_EQ(rig.Animator.Current(0).StateId, StateAnimator::IdOf("Show"));
    EXPECT_NEAR(rig.Animator.Current(0).NormalizedTime, 0.5f, 1e-4f);
    EXPECT_NEAR(rig.Window.GetTransform().LocalScale().x, 0.5f, 1e-4f);
    EXPECT_NEAR(rig.Root.GetTransform().LocalPosition().y, -1, 1e-4f);
    // A state that does not loop holds its last pose while its normalized time goes on.
    Step(30);
    // 45 frames are 0.75 s, and 0.75 / 0.5 = 1.5.
    EXPECT_NEAR(rig.Animator.Current(0).NormalizedTime, 1.5f, 1e-4f);
    EXPECT_EQ(rig.Window.GetTransform().LocalScale(), glm::vec3(1));

    // A looping state wraps its pose and its normalized time passes 1.
    rig.Animator.Play("Spin");
    // 20 frames of a 15-frame clip are one pass and a third, and a third of the 90 degrees is 30.
    Step(20);
    EXPECT_NEAR(rig.Animator.Current(0).NormalizedTime, 20.0f / 15.0f, 1e-3f);
    EXPECT_NEAR(rig.Window.GetTransform().LocalEulerAngles().z, 30, 0.1f);

    // A refused Play returns false and leaves the running state alone.
    EXPECT_FALSE(rig.Animator.Play("Missing"));
    EXPECT_EQ(rig.Animator.Current(0).StateId, StateAnimator::IdOf("Spin"));
}

TEST(StateAnimator, AWaitForAnimationEndsAfterOnePassOrWhenTheStateIsLeft)
{
    Rig rig = MakeRig();
    Lifetime owner;
    // FramesBeforeSwitch of 0 means no switch, because the counter is raised before it is
    // compared. Each wait ends one frame after its condition is met: 30 + 1 for a full "Show", 15
    // + 1 for one pass of "Spin", 10 + 1 for the cut.
    struct Case
    {
        const char* State;
        int FramesBeforeSwitch;
        int FramesToEnd;
    };
    // "Show" lasts 30 frames, "Spin" loops every 15, and "Show" cut short ends when Idle takes over.
    for (const Case c : {Case{"Show", 0, 31}, Case{"Spin", 0, 16}, Case{"Show", 10, 11}})
    {
        bool done = false;
        rig.Animator.Play(c.State);
        Routines::Start(owner, WaitForAnimation(rig.Animator, done));
        int frames = 0;
        // The limit of 100 turns a wait that never ends into a failed check, not a hang.
        while (!done && frames < 100)
        {
            Step();
            if (++frames == c.FramesBeforeSwitch)
            {
                rig.Animator.Play("Idle");
            }
        }
        EXPECT_EQ(frames, c.FramesToEnd) << c.State;
    }
}

TEST(StateAnimator, SpeedZeroSamplesAStateAtATime)
{
    Rig rig = MakeRig();
    // The start time is normalized: 0.25 is a quarter of the clip, 0.125 s in. With the speed at
    // zero the ten frames below leave it there.
    rig.Animator.Play("Show", 0.25f);
    rig.Animator.SetSpeed(0);
    Step(10);
    EXPECT_FLOAT_EQ(rig.Animator.Current(0).NormalizedTime, 0.25f);
    EXPECT_NEAR(rig.Window.GetTransform().LocalScale().x, 0.25f, 1e-5f);
    // Even at speed zero, Play moves to the new time and poses at once, so code can scrub through
    // a clip by hand.
    rig.Animator.Play("Show", 0.75f, 0);
    EXPECT_NEAR(rig.Window.GetTransform().LocalScale().x, 0.75f, 1e-5f);
    Step();
    EXPECT_NEAR(rig.Window.GetTransform().LocalScale().x, 0.75f, 1e-5f);
}

TEST(StateAnimator, FloatChannelsReachTheirBindingsAndLaterLayersWin)
{
    SceneObject& root = World::I().CreateObject("Panel");
    auto& animator = root.AddComponent<StateAnimator>();
    Fader& fader = root.AddComponent<Fader>();
    // Both clips move the root. Layer 1 replaces layer 0's (1, 0, 0) entirely; a blend of the two
    // would leave some x behind.
    animator.AddState("Fade", ClipBuilder(0.5f).Float("Alpha", {{0, 0}, {0.5f, 1}}).Position("", {{0, {1, 0, 0}}}));
    animator.AddState("Lift", ClipBuilder(0.5f).Position("", {{0, {0, 5, 0}}}), 1);
    float unbound = -1;
    {
        // This owner ends before any frame runs, so its binding must never be called, while the
        // later one on the same channel still is.
        Lifetime gone;
        animator.BindFloat("Alpha", gone, [&](float value) { unbound = value; });
    }
    animator.BindFloat("Alpha", fader, [&](float value) { fader.Alpha = value; });
    EXPECT_EQ(animator.LayerCount(), 2);
    Step(15);
    EXPECT_NEAR(fader.Alpha, 0.5f, 1e-4f);
    EXPECT_EQ(unbound, -1);
    EXPECT_EQ(root.GetTransform().LocalPosition(), glm::vec3(0, 5, 0));
    EXPECT_EQ(animator.Current(1).StateId, StateAnimator::IdOf("Lift"));

    // Entry states are the first added unless set; a missing one is refused.
    animator.AddState("Other", ClipBuilder(1), 2);
    animator.AddState("Entry", ClipBuilder(1), 2);
    animator.SetEntryState("Entry", 2);
    // The refused name leaves "Entry" in place, with no fall back to "Other", the first added.
    animator.SetEntryState("Nowhere", 2);
    EXPECT_EQ(animator.Current(2).StateId, StateAnimator::IdOf("Entry"));
    EXPECT_TRUE(animator.HasState("Other", 2));
    // States are kept by layer, so a name known on layer 2 is unknown on layer 0.
    EXPECT_FALSE(animator.HasState("Other", 0));
}
