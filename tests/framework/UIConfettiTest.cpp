/*
 * Emits a confetti burst over a cell and checks that its scale, gravity, position and state follow
 * the arguments. Emit is handed no template: the scene supplies one through a Parameter object, so
 * the template has to be registered before the scene is loaded.
 */
#include <gtest/gtest.h>

#include "engine/motion/ParticleEmitter.h"
#include "engine/scene/Resources.h"
#include "engine/scene/World.h"
#include "engine/ui/ParticleImage.h"
#include "engine/ui/UiRect.h"
#include "framework/UIConfetti.h"
#include "puzzle/Parameter.h"
#include "support/Step.h"

using namespace engine;

TEST(UIConfetti, ABurstScalesItsSizeAndItsFallTogether)
{
    Resources::RegisterTemplate("Test/Confetti",
                                [](SceneObject* parent) -> SceneObject&
                                {
                                    SceneObject& burst = parent->CreateChild("Confetti");
                                    burst.AddComponent<UiRect>();
                                    auto& emitter = burst.AddComponent<ParticleEmitter>();
                                    emitter.Settings.GravityScale = 1.5f;
                                    // Off, so that the emitter is not started merely by being
                                    // enabled; the IsAlive check then shows that Emit started it.
                                    emitter.Settings.PlayOnEnable = false;
                                    burst.AddComponent<ParticleImage>();
                                    return burst;
                                });
    World::I().RegisterScene(
        "Confetti",
        [](Scene&)
        {
            puzzle::TemplateReferencesData templates;
            templates.UIConfetti = Resources::FindTemplate("Test/Confetti");
            World::I().CreateObject("Parameter").AddComponent<puzzle::Parameter>(puzzle::ParameterData{}, templates);
            World::I().CreateObject("Cell").AddComponent<UiRect>();
        });
    World::I().LoadScene("Confetti");
    testing_support::Step();
    SceneObject* cell = World::I().ActiveScene()->Find("Cell");
    ParticleEmitter* emitter = framework::UIConfetti::Emit({3, 4, 0}, 2, *cell);
    ASSERT_NE(emitter, nullptr);
    EXPECT_EQ(emitter->Object().GetTransform().LocalScale(), glm::vec3(2));
    // The template's 1.5 times the scale of 2 gives 3.0. A larger burst with unchanged gravity
    // would seem to fall too slowly for its size.
    EXPECT_FLOAT_EQ(emitter->Settings.GravityScale, 3.0f);
    EXPECT_EQ(emitter->Object().GetTransform().Position(), glm::vec3(3, 4, 0));
    EXPECT_TRUE(emitter->IsAlive());
}
