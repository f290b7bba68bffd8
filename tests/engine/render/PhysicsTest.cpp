#include <gtest/gtest.h>

#include "engine/render/Collider.h"
#include "engine/render/Physics.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "support/Step.h"

using namespace engine;

namespace
{

class PhysicsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        World::I().RegisterScene("Physics", [](Scene&) {});
        World::I().LoadScene("Physics");
        testing_support::Step();
    }

    static Collider& Add(const char* name, glm::vec3 position, int layer, ColliderShape shape)
    {
        SceneObject& object = World::I().CreateObject(name);
        object.GetTransform().SetPosition(position);
        object.SetLayer(layer);
        Collider& collider = object.AddComponent<Collider>();
        collider.Shape = shape;
        return collider;
    }
};

} // namespace

TEST_F(PhysicsTest, RayHitsTheNearerColliderWithinTheLayerMaskAndDistance)
{
    // Created far first, so the result does not come from creation order.
    Collider& far = Add("Far", {0, 0, 10}, 1, ColliderShape::Sphere);
    Collider& near = Add("Near", {0, 0, 5}, 2, ColliderShape::Box);
    const Ray ray{{0, 0, 0}, {0, 0, 1}};

    auto hit = Physics::Raycast(ray);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->Target, &near);
    EXPECT_NEAR(hit->Distance, 4.5f, 1e-4f);
    EXPECT_NEAR(hit->Point.z, 4.5f, 1e-4f);
    EXPECT_NEAR(hit->Normal.z, -1, 1e-4f);

    hit = Physics::Raycast(ray, 100, 1u << 1);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->Target, &far);
    EXPECT_NEAR(hit->Distance, 9.5f, 1e-4f);

    EXPECT_FALSE(Physics::Raycast(ray, 4));
    EXPECT_FALSE(Physics::Raycast({{0, 3, 0}, {0, 0, 1}}));
    EXPECT_FALSE(Physics::Raycast({{0, 0, 0}, {0, 0, -1}})) << "behind the origin";

    // Disabled colliders and inactive objects are not there for rays.
    near.SetEnabled(false);
    EXPECT_EQ(Physics::Raycast(ray)->Target, &far);
    far.Object().SetActive(false);
    EXPECT_FALSE(Physics::Raycast(ray));
}

TEST_F(PhysicsTest, ShapesFollowTheirTransformAndAnOriginInsideDoesNotHit)
{
    // A box 2 long in x, turned 90 degrees about y and doubled: 4 long along the ray, so its face is 2 from the centre.
    Collider& box = Add("Box", {0, 0, 10}, 0, ColliderShape::Box);
    box.Size = {2, 1, 1};
    box.GetTransform().SetLocalEulerAngles({0, 90, 0});
    box.GetTransform().SetLocalScale({2, 2, 2});
    auto hit = Physics::Raycast({{0, 0, 0}, {0, 0, 1}});
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->Distance, 8, 1e-3f);
    EXPECT_NEAR(hit->Normal.z, -1, 1e-3f);

    // A sphere grows with the largest axis of its scale and moves with its centre.
    Collider& ball = Add("Ball", {0, 0, 3}, 0, ColliderShape::Sphere);
    ball.Radius = 0.5f;
    ball.Center = {0, 0.5f, 0};
    ball.GetTransform().SetLocalScale({1, 3, 1});
    hit = Physics::Raycast({{0, 1.5f, 0}, {0, 0, 1}});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->Target, &ball);
    EXPECT_NEAR(hit->Distance, 1.5f, 1e-3f);

    EXPECT_FALSE(Physics::Raycast({{0, 0, 10}, {0, 0, 1}})) << "the ray starts inside the box";
}
