/*
 * A constraint turns its object toward a source's rotation, and these cases check the angle it
 * reaches after a frame. One follower serves them all, so each case first puts back its rotation.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/motion/RotationConstraint.h"
#include "engine/motion/Tweens.h"
#include "engine/scene/World.h"
#include "support/Step.h"

using namespace engine;
using testing_support::Step;

TEST(RotationConstraint, FollowsItsSourceByWeightAfterTheFramesTweens)
{
    SceneObject& source = World::I().CreateObject("Camera");
    SceneObject& follower = World::I().CreateObject("Outline");
    auto& constraint = follower.AddComponent<RotationConstraint>();
    constraint.SetSource(&source);
    const glm::quat quarter = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));

    // The source turns by a tween in the same motion phase; the follower sees the turn in that frame.
    Tweens::Rotate(source, source.GetTransform(), quarter, 0);
    Step();
    EXPECT_NEAR(glm::dot(follower.GetTransform().Rotation(), quarter), 1, 1e-5f);

    // Weight is the share of the source's 90 degrees that is taken over: 0.5 gives 45, 0 gives
    // none. The inactive case starts at 10 degrees, so being left alone differs from both rest and
    // the full turn.
    struct Case
    {
        float Weight;
        bool Active;
        float Degrees;
    };
    // From rest (identity) toward the source's quarter turn.
    for (const Case c : {Case{0.5f, true, 45}, Case{0, true, 0}, Case{1, false, 10}})
    {
        follower.GetTransform().SetRotation(glm::angleAxis(glm::radians(c.Active ? 0.0f : 10.0f), glm::vec3(0, 1, 0)));
        // A frame with the constraint off lets the start rotation stand before the case's weight
        // applies.
        constraint.Active = false;
        Step();
        constraint.Active = c.Active;
        constraint.Weight = c.Weight;
        Step();
        const float degrees = glm::degrees(glm::angle(follower.GetTransform().Rotation()));
        EXPECT_NEAR(degrees, c.Degrees, 0.01f) << c.Weight;
    }

    // An active constraint whose source is gone must leave the rotation exactly as it was.
    World::I().Destroy(source);
    Step();
    constraint.Active = true;
    follower.GetTransform().SetRotation(glm::quat(1, 0, 0, 0));
    Step();
    EXPECT_EQ(follower.GetTransform().Rotation(), glm::quat(1, 0, 0, 0));
}
