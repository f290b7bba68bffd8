// A half-line in world space, as screen taps and raycasts use it.
#pragma once

#include <glm/glm.hpp>

namespace engine
{

struct Ray
{
    glm::vec3 Origin{0};
    // Unit length.
    glm::vec3 Direction{0, 0, 1};

    glm::vec3 At(float distance) const { return Origin + Direction * distance; }
};

} // namespace engine
