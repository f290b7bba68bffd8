/*
 * Hooks an emitter to a new renderer on the same object: before each draw the stored source turns
 * every live particle into one sprite.
 */
#include "engine/render/ParticleRenderer.h"

#include "engine/motion/ParticleEmitter.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace engine
{

ParticleRenderer& DrawEmitter(ParticleEmitter& emitter, ParticleStyle style)
{
    auto& renderer = emitter.Object().AddComponent<ParticleRenderer>();
    renderer.Source =
        [source = Ref<ParticleEmitter>(emitter), style = std::move(style)](std::vector<ParticleSprite>& sprites)
    {
        const ParticleEmitter* live = source.Get();
        if (!live)
        {
            return;
        }
        const glm::mat4 toWorld = live->SimulationToWorld();
        for (const Particle& particle : live->Particles())
        {
            // The world position is set before `style` runs, so a style may read or replace it.
            ParticleSprite& sprite = sprites.emplace_back();
            sprite.Position = glm::vec3(toWorld * glm::vec4(particle.Position, 1));
            style(particle, sprite);
        }
    };
    return renderer;
}

} // namespace engine
