/*
 * Checks the two kinds of singleton: a component that lives on a scene object, and a plain service
 * created by its first use. The component is null until a scene provides one and by default
 * outlives that scene; with IsDontDestroy off it leaves with it.
 */
#include <gtest/gtest.h>

#include "engine/scene/World.h"
#include "framework/Singleton.h"
#include "support/Step.h"

using namespace engine;
using testing_support::Step;

namespace
{
class Manager : public framework::LKSingletonBehaviour<Manager>
{
public:
    int Flags = 0;
};

class Service : public framework::Singleton<Service>
{
public:
    int Calls = 0;
};

void Register()
{
    World::I().RegisterScene("Boot", [](Scene&) { World::I().CreateObject("Manager").AddComponent<Manager>(); });
    World::I().RegisterScene("Empty", [](Scene&) {});
}
} // namespace

TEST(Singletons, ASecondManagerInALaterSceneRemovesItselfAndTheFirstKeepsItsState)
{
    Register();
    EXPECT_EQ(Manager::I(), nullptr);
    World::I().LoadScene("Boot");
    Step();
    Manager* first = Manager::I();
    ASSERT_NE(first, nullptr);
    // A newcomer would have Flags at 0, so the 7 read back later proves the first manager is the
    // one that stayed.
    first->Flags = 7;
    World::I().LoadScene("Empty");
    Step();
    EXPECT_EQ(Manager::I(), first);
    World::I().LoadScene("Boot");
    // Boot builds a second manager; the extra frame gives it time to remove itself before the
    // count.
    Step(2);
    EXPECT_EQ(Manager::I(), first);
    EXPECT_EQ(Manager::I()->Flags, 7);
    EXPECT_EQ(World::I().FindObjectsOfType<Manager>().size(), 1u);
}

TEST(Singletons, AManagerThatStaysInItsSceneIsStillFoundAndGoesWithIt)
{
    World::I().RegisterScene("Local",
                             [](Scene&)
                             {
                                 auto& manager = World::I().CreateObject("Manager").AddComponent<Manager>();
                                 manager.IsDontDestroy = false;
                             });
    World::I().RegisterScene("Empty", [](Scene&) {});
    World::I().LoadScene("Local");
    Step();
    EXPECT_NE(Manager::I(), nullptr);
    World::I().LoadScene("Empty");
    Step();
    EXPECT_EQ(Manager::I(), nullptr);
}

// A new object per call would leave Calls at 0, not 2.
TEST(Singletons, AServiceIsMadeOnceOnFirstTouch)
{
    Service::I().Calls++;
    Service::I().Calls++;
    EXPECT_EQ(&Service::I(), &Service::I());
    EXPECT_EQ(Service::I().Calls, 2);
}
