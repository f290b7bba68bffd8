// Bursts the UI confetti of the template references under a UI object: scaled by `size`, with a fall that
// looks the same at any size and whatever the world's gravity is. Neither this nor its caller destroys the
// burst; the template decides what happens when it ends.
#pragma once

#include <glm/glm.hpp>

#include "engine/scene/SceneObject.h"

namespace engine
{
class ParticleEmitter;
}

namespace framework
{

class UIConfetti
{
public:
    // Null, with an error line, when there is no confetti template.
    static engine::ParticleEmitter* Emit(glm::vec3 worldPosition, float size, engine::SceneObject& parent);
};

} // namespace framework
