// A shape that rays can hit: taps on the board find containers this way. It follows its object's transform,
// scale included (a sphere takes the largest axis of the scale).
#pragma once

#include <glm/glm.hpp>

#include "engine/scene/Component.h"

namespace engine
{

enum class ColliderShape
{
    Box,
    Sphere,
};

class Collider : public Component
{
public:
    ColliderShape Shape = ColliderShape::Box;
    // Local to the object.
    glm::vec3 Center{0};
    // Full edge lengths of the box.
    glm::vec3 Size{1};
    float Radius = 0.5f;
};

} // namespace engine
