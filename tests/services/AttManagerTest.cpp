// The tracking-consent manager as a scene singleton, and its answers on this platform.
#include "services/native/AttManager.h"

#include <gtest/gtest.h>

#include <vector>

#include "content/Scenes.h"
#include "data/DataFixtures.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "support/Step.h"

using services::AttManager;
using services::AttStatus;
using services::AttStatusDto;
using testing_support::Step;

namespace
{
// A bare lifetime for the tests to hand to Routines::Start and Subscribe, which both take an
// owner.
struct Owner : engine::Lifetime
{
};

// Registers one scene that brings its own manager and one that brings none. In the empty scene,
// the first call of I() has to come up with a manager itself.
void RegisterScenes()
{
    engine::World::I().RegisterScene("WithManager", [](engine::Scene&)
                                     { engine::World::I().CreateObject("Att").AddComponent<AttManager>(); });
    engine::World::I().RegisterScene("Empty", [](engine::Scene&) {});
}
} // namespace

TEST(AttManager, IsMadeFromItsTemplateOnFirstUseAndASecondCopyRemovesItself)
{
    data_tests::DataEnvironment env;
    RegisterScenes();
    int built = 0;
    engine::Resources::RegisterTemplate(std::string(AttManager::TemplatePath),
                                        [&](engine::SceneObject* parent) -> engine::SceneObject&
                                        {
                                            // Counts the uses of the template. The manager in the
                                            // "WithManager" scene is built directly and does not
                                            // pass through here, so the count stays at 1 even
                                            // after that scene has made a second copy.
                                            ++built;
                                            engine::SceneObject& root = engine::World::I().CreateObject("Att", parent);
                                            root.AddComponent<AttManager>();
                                            return root;
                                        });
    engine::World::I().LoadScene("Empty");
    Step();
    AttManager* first = AttManager::I();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(built, 1);
    EXPECT_EQ(AttManager::I(), first);

    // It survives scene loads, and the copy a scene brings goes with its object.
    engine::World::I().LoadScene("WithManager");
    // After these steps the copy from the scene is gone: the search finds one manager, and it is
    // still the first.
    Step(2);
    EXPECT_EQ(AttManager::I(), first);
    EXPECT_EQ(engine::World::I().FindObjectsOfType<AttManager>().size(), 1u);
    EXPECT_EQ(built, 1);
    EXPECT_TRUE(env.Errors().empty()) << env.AllErrors();
}

TEST(AttManager, TheGameRegistersItsTemplateSoAToolSceneGetsOneWithoutAnErrorLine)
{
    data_tests::DataEnvironment env;
    RegisterScenes();
    // Uses the game's own registration in place of a template made by the test. The empty error
    // list shows that a template was found, since making a manager without one writes an error
    // line.
    content::RegisterManagerTemplates();
    engine::World::I().LoadScene("Empty");
    Step();
    ASSERT_NE(AttManager::I(), nullptr);
    EXPECT_TRUE(env.Errors().empty()) << env.AllErrors();
}

TEST(AttManager, WithoutATemplateABareOneIsMadeAndReported)
{
    data_tests::DataEnvironment env;
    RegisterScenes();
    engine::World::I().LoadScene("Empty");
    Step();
    AttManager* made = AttManager::I();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(env.Errors().size(), 1u);
    // The bare manager outlives a scene load just like one made from a template, so the next I()
    // returns the same object instead of making another.
    engine::World::I().LoadScene("Empty");
    Step();
    EXPECT_EQ(AttManager::I(), made);
    EXPECT_EQ(engine::World::I().FindObjectsOfType<AttManager>().size(), 1u);
}

TEST(AttManager, ThePopupShowsNothingAndEndsAFrameLater)
{
    data_tests::DataEnvironment env;
    RegisterScenes();
    engine::World::I().LoadScene("WithManager");
    Step();
    AttManager& manager = *AttManager::I();
    Owner owner;
    bool ended = false;
    // The manager and the flag are passed as parameters, not captured. The lambda is a temporary
    // that is gone once this statement ends, while the coroutine continues later; its parameters
    // live in the coroutine frame, but captures would dangle after the first suspension.
    engine::Routines::Start(owner,
                            [](AttManager& manager, bool& ended) -> engine::Task<>
                            {
                                co_await manager.ShowAttPopup();
                                ended = true;
                            }(manager, ended));
    // Start has already run the routine up to its first wait, so the log line is there before any
    // step, while the end needs one more frame.
    EXPECT_FALSE(ended);
    EXPECT_EQ(env.CountLines("【ATT】 ShowAttPopup"), 1);
    Step();
    EXPECT_TRUE(ended);
    EXPECT_EQ(manager.GetAttStatus(), AttStatus::AUTHORIZED);
    EXPECT_EQ(manager.GetIdfa(), "");
    EXPECT_EQ(manager.GetIosVersion(), 0.0f);
}

TEST(AttManager, AnAnswerByNameIsPassedOnAndAnyOtherTextChangesNothing)
{
    data_tests::DataEnvironment env;
    RegisterScenes();
    engine::World::I().LoadScene("WithManager");
    Step();
    AttManager& manager = *AttManager::I();
    Owner owner;
    std::vector<std::pair<AttStatus, bool>> answers;
    manager.AttPopupAsObservable().Subscribe(
        owner,
        [&](const AttStatusDto& answer) { answers.emplace_back(answer.attStatus, answer.isAuthorizationTriggered); });

    manager.OnRequestAuthorizationFinished("DENIED");
    EXPECT_EQ(manager.LastStatus(), AttStatus::DENIED);
    // Names are matched exactly, including case, and a number in text form is not accepted. Both
    // calls write an error, leave the last status at DENIED and send nothing to subscribers.
    manager.OnRequestAuthorizationFinished("denied");
    manager.OnRequestAuthorizationFinished("3");
    EXPECT_EQ(manager.LastStatus(), AttStatus::DENIED);
    EXPECT_EQ(env.Errors().size(), 2u);
    manager.OnRequestAuthorizationFinished("OTHER");
    // Answers AUTHORIZED at once and is the one call here that marks the answer as triggered by a
    // request. The answers passed on by name carry false.
    manager.OnAttRequest();
    EXPECT_EQ(answers, (std::vector<std::pair<AttStatus, bool>>{
                           {AttStatus::DENIED, false}, {AttStatus::OTHER, false}, {AttStatus::AUTHORIZED, true}}));
    // Five calls give five lines but three answers: the line is written for the two refused texts
    // as well.
    EXPECT_EQ(env.CountLines("【ATT】 AttRequest CallBack:"), 5);
    // Nothing here opens the tracking settings, so a resume has nothing to say.
    manager.OnApplicationPause(false);
    EXPECT_EQ(env.CountLines("ATT resume"), 0);
}
