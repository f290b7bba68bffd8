/*
 * Paint reads the sibling emitter's particles afresh on each call and hands the painter one turned
 * quad of two triangles for each, placed around the centre of the box. Without an emitter it draws
 * nothing.
 */
#include "engine/ui/ParticleImage.h"

#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/motion/ParticleEmitter.h"
#include "engine/scene/SceneObject.h"

namespace engine
{

void ParticleImage::Paint(UiPainter& painter)
{
    const ParticleEmitter* emitter = Object().GetComponent<ParticleEmitter>();
    if (!emitter)
    {
        return;
    }
    const glm::vec2 centre = painter.Box().Center();
    for (const Particle& particle : emitter->Particles())
    {
        const float turn = glm::radians(particle.Rotation);
        // Half extents along the quad's own turned axes: a Size of 10 with an Aspect of 0.6
        // reaches 3 units to each side and 5 up and down, a quad of 6 by 10.
        const glm::vec2 across = glm::vec2(std::cos(turn), std::sin(turn)) * (particle.Size * Aspect * 0.5f);
        const glm::vec2 up = glm::vec2(-std::sin(turn), std::cos(turn)) * (particle.Size * 0.5f);
        const glm::vec2 at = centre + glm::vec2(particle.Position);
        const glm::u8vec4 colour = painter.Color(particle.Color * FinalColor());
        const UiVertex quad[4] = {{at - across - up, {0, 1}, colour},
                                  {at + across - up, {1, 1}, colour},
                                  {at + across + up, {1, 0}, colour},
                                  {at - across + up, {0, 0}, colour}};
        const uint32_t indices[6] = {0, 1, 2, 0, 2, 3};
        painter.Add(nullptr, quad, 4, indices, 6);
    }
}

} // namespace engine
