// A soft dark blob that grounds a piece: drawn in the x-z plane of its own object, so put it on a child at the
// piece's feet, turned like the surface it rests on. All of them draw in one call.
#pragma once

#include <glm/glm.hpp>

#include "engine/scene/Component.h"

namespace engine
{

class ContactShadow : public Component
{
public:
    // In the object's local units (its scale applies); the blob fades out toward this radius.
    glm::vec2 Radius{0.5f, 0.5f};
    // Opacity at the centre, 0 to 1.
    float Strength = 0.35f;
    glm::vec3 Color{0.12f, 0.08f, 0.05f};
};

} // namespace engine
