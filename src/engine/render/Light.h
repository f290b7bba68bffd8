// The scene's sun: a directional light shining along its object's forward axis (+z), with the soft sky and
// ground ambient that fills the shadowed side. The first enabled one in the loaded scenes lights everything; with
// none, surfaces get a plain light from the upper left.
#pragma once

#include <glm/glm.hpp>

#include "engine/scene/Component.h"

namespace engine
{

class Light : public Component
{
public:
    glm::vec3 Color{1, 0.98f, 0.95f};
    // With the ambient below, a surface facing the light shows about its own colour.
    float Intensity = 0.55f;
    // Ambient from above (surfaces facing up) and below (facing down), blended by the surface's direction.
    glm::vec3 SkyAmbient{0.62f, 0.64f, 0.7f};
    glm::vec3 GroundAmbient{0.42f, 0.4f, 0.42f};
};

} // namespace engine
