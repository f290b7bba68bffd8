/*
 * Rents, returns and destroys a pooled scene object, to show that the pool reuses what came back
 * but makes a new object when the returned one is gone.
 */
#include <gtest/gtest.h>

#include "engine/async/ObjectPool.h"
#include "engine/scene/World.h"
#include "support/Step.h"

using namespace engine;

TEST(ObjectPool, RentsReturnedObjectsAgainAndSkipsDestroyedOnes)
{
    World::I().RegisterScene("Pool", [](Scene&) {});
    World::I().LoadScene("Pool");
    testing_support::Step();
    int made = 0;
    ObjectPool<SceneObject> pool([&] { return &World::I().CreateObject("Item " + std::to_string(++made)); },
                                 [](SceneObject& item) { item.SetActive(true); },
                                 [](SceneObject& item) { item.SetActive(false); });
    SceneObject* first = pool.Rent();
    pool.Return(*first);
    EXPECT_FALSE(first->ActiveSelf());
    EXPECT_EQ(pool.Rent(), first);
    EXPECT_TRUE(first->ActiveSelf());
    pool.Return(*first);
    World::I().Destroy(*first);
    // The object was destroyed while lying in the pool; Rent has to pass it over and call the
    // maker again, which brings made to 2.
    testing_support::Step();
    SceneObject* second = pool.Rent();
    EXPECT_NE(second, nullptr);
    EXPECT_EQ(made, 2);
}
