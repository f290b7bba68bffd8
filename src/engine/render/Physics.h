// Rays against the colliders of the loaded scenes.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>

#include <glm/glm.hpp>

#include "engine/render/Ray.h"

namespace engine
{

class Collider;

struct RaycastHit
{
    // Valid until the frame's destruction phase; hold a Ref to keep it longer.
    Collider* Target = nullptr;
    glm::vec3 Point{0};
    // Unit length, pointing out of the shape.
    glm::vec3 Normal{0};
    float Distance = 0;
};

class Physics
{
public:
    // The nearest hit of an enabled collider on an active object whose layer is in the mask, within maxDistance
    // of the ray's origin. A ray that starts inside a shape does not hit it.
    static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = std::numeric_limits<float>::infinity(),
                                             uint32_t layerMask = 0xFFFFFFFFu);
};

} // namespace engine
