// Draws the live particles of its object as small quads, all in one call. Whatever simulates them (the
// particle systems of the motion phase) rewrites `Particles` every frame; the renderer only reads them.
#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/Component.h"

namespace engine
{

class Texture;

struct Particle
{
    // World space.
    glm::vec3 Position{0};
    // Width and height in world units.
    glm::vec2 Size{0.1f};
    // Straight colour.
    glm::vec4 Color{1};
    // Radians: about the view axis for camera-facing particles (z), about x, y and z for flat ones.
    glm::vec3 Rotation{0};
};

enum class ParticleFacing
{
    // Always turned to the camera (sparkles, puffs).
    Camera,
    // Cards turned by their full rotation (confetti), seen from both sides.
    Free,
};

class ParticleRenderer : public Component
{
public:
    std::vector<Particle> Particles;
    ParticleFacing Facing = ParticleFacing::Camera;
    // Adds light instead of covering (glows, sparkles).
    bool Additive = false;
    // Null draws a soft round dot for camera-facing particles and a plain card for free ones.
    std::shared_ptr<Texture> Map;
};

} // namespace engine
