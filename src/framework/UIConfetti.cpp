/*
 * Places a copy of the confetti template under the parent, scales it, then corrects the gravity of
 * the emitters found in it and starts them.
 */
#include "framework/UIConfetti.h"

#include "engine/Log.h"
#include "engine/motion/ParticleEmitter.h"
#include "engine/scene/Resources.h"
#include "puzzle/Parameter.h"

namespace framework
{

engine::ParticleEmitter* UIConfetti::Emit(glm::vec3 worldPosition, float size, engine::SceneObject& parent)
{
    puzzle::Parameter* parameter = puzzle::Parameter::I();
    const engine::Template* source = parameter ? parameter->Templates().UIConfetti : nullptr;
    if (!source)
    {
        engine::Log::Error("UIConfetti: no confetti template");
        return nullptr;
    }
    engine::SceneObject& burst = engine::Resources::Instantiate(*source, &parent);
    burst.GetTransform().SetPosition(worldPosition);
    burst.GetTransform().SetLocalScale(burst.GetTransform().LocalScale() * size);
    const float gravity = engine::ParticleEmitter::WorldGravity().y;
    // With world gravity -9.81 and size 2 the factor is 2; with -19.62 it is 1, as the doubled
    // pull is halved back. Zero gravity cannot be divided by, so size alone is used.
    const float fall = gravity != 0 ? (-9.81f / gravity) * size : size;
    engine::ParticleEmitter* first = nullptr;
    for (engine::ParticleEmitter* emitter : burst.GetComponentsInChildren<engine::ParticleEmitter>(true))
    {
        emitter->Settings.GravityScale *= fall;
        emitter->Play();
        if (!first)
        {
            first = emitter;
        }
    }
    // Also null when the template holds no emitter.
    return first;
}

} // namespace framework
