/*
 * Checks when the world runs component hooks and how objects live through scene loads,
 * destruction, batches and reparenting. A probe component writes its hook calls to a shared log,
 * and the tests compare that log or look objects up after stepping the world. Loads, unloads and
 * destruction are requests that the next step carries out, so the checks on their results come
 * after one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/World.h"
#include "support/Step.h"

using namespace engine;
using testing_support::Step;

namespace
{
// Shared by all probes and not cleared between tests; a test that compares it clears it first,
// once its setup steps are done.
std::vector<std::string> calls;

// Records its hooks, and on creation looks for an object that its scene builds after it.
class Probe : public Component
{
public:
    explicit Probe(std::string tag)
        : Tag(std::move(tag))
    {
    }
    void OnCreated() override
    {
        calls.push_back(Tag + ":created");
        SawLater = World::I().ActiveScene()->Find("Later") != nullptr;
    }
    void OnStarted() override { calls.push_back(Tag + ":started"); }
    void OnFrame() override { calls.push_back(Tag + ":frame"); }
    void OnDestroyed() override { calls.push_back(Tag + ":destroyed"); }

    std::string Tag;
    bool SawLater = false;
};

void RegisterScenes()
{
    World::I().RegisterScene("First",
                             [](Scene&)
                             {
                                 // The probe's object is built before Later, so it can find Later
                                 // only if creation hooks wait until the whole scene is built.
                                 World::I().CreateObject("Early").AddComponent<Probe>("first");
                                 World::I().CreateObject("Later");
                             });
    World::I().RegisterScene("Second", [](Scene&) { World::I().CreateObject("Any").AddComponent<Probe>("second"); });
}
} // namespace

TEST(World, SceneLoadDestroysOldSceneThenBuildsAllObjectsBeforeCreation)
{
    RegisterScenes();
    World::I().LoadScene("First");
    Step();
    Probe* first = World::I().FindObjectOfType<Probe>();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->SawLater);
    // Lets the first probe start, so that only its frame and its destruction are left to log after
    // the clear.
    Step();
    calls.clear();

    World::I().LoadScene("Second");
    Step();
    ASSERT_GE(calls.size(), 2u);
    // The old scene still gets its frame before it is destroyed; the new probe is created in that
    // same step but starts in the next.
    EXPECT_EQ(calls[0], "first:frame");
    EXPECT_EQ(calls[1], "first:destroyed");
    EXPECT_EQ(calls[2], "second:created");
    Step();
    EXPECT_EQ(calls[3], "second:started");
    EXPECT_EQ(calls[4], "second:frame");
}

TEST(World, DestructionWaitsForItsPhaseAndRefsThenReadNull)
{
    RegisterScenes();
    World::I().LoadScene("First");
    Step();
    SceneObject* early = World::I().ActiveScene()->Find("Early");
    ASSERT_NE(early, nullptr);
    Ref<Probe> probe(early->GetComponent<Probe>());
    Ref<SceneObject> object(early);
    // The object lives on until the next step. After that the raw pointer must not be used, so the
    // later checks go through the refs.
    World::I().Destroy(*early);
    EXPECT_TRUE(object);
    EXPECT_EQ(World::I().FindObjectOfType<Probe>(), nullptr) << "an object being destroyed is not found";
    Step();
    EXPECT_FALSE(object);
    EXPECT_FALSE(probe);
    EXPECT_THROW(probe->Tag.size(), DeadReference);
}

TEST(World, SurvivingObjectsOutliveLoadsAndChildrenFollowTheirRoot)
{
    RegisterScenes();
    World::I().LoadScene("First");
    Step();
    SceneObject& keeper = World::I().CreateObject("Keeper");
    SceneObject& child = keeper.CreateChild("Child");
    // Called on the child, yet its root moves too: the path Keeper/Child is then found in the
    // persistent scene, at the same address.
    World::I().KeepAcrossLoads(child);
    World::I().LoadScene("Second");
    Step();
    EXPECT_EQ(World::I().PersistentScene().Find("Keeper/Child"), &child);
    EXPECT_EQ(World::I().FindScene("First"), nullptr);
}

TEST(World, BatchRunsCreationBeforeItEndsAndInactiveObjectsWaitForActivation)
{
    RegisterScenes();
    World::I().LoadScene("Second");
    Step();
    calls.clear();
    World::I().BeginBatch();
    SceneObject& root = World::I().CreateObject("Root");
    root.AddComponent<Probe>("batch");
    SceneObject& hidden = root.CreateChild("Hidden");
    hidden.SetActive(false);
    hidden.AddComponent<Probe>("hidden");
    EXPECT_TRUE(calls.empty());
    // Hidden was inactive before its probe was added, so ending the batch creates the root's probe
    // alone.
    World::I().EndBatch();
    EXPECT_EQ(calls, std::vector<std::string>{"batch:created"});
    hidden.SetActive(true);
    EXPECT_EQ(calls.back(), "hidden:created");
}

TEST(World, ReparentingAcrossScenesMovesTheObject)
{
    RegisterScenes();
    World::I().LoadScene("First");
    World::I().LoadScene("Second", LoadMode::Additive);
    Step();
    SceneObject* early = World::I().FindScene("First")->Find("Early");
    SceneObject* any = World::I().FindScene("Second")->Find("Any");
    ASSERT_TRUE(early && any);
    early->GetTransform().SetParent(&any->GetTransform());
    EXPECT_EQ(&early->OwnerScene(), World::I().FindScene("Second"));
    World::I().UnloadScene("Second");
    Step();
    // Both probes are gone though First was not unloaded: Early had moved to Second and went with
    // it.
    EXPECT_EQ(World::I().FindObjectOfType<Probe>(), nullptr);
}
