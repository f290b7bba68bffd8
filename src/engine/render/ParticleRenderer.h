// Draws particles as small quads, all of one renderer in one call.
//
// The particles come from whatever simulates them: either it rewrites `Sprites` every frame, or `Source` is set
// and the renderer asks it for them just before drawing (after the motion phase). A source that reads an emitter
// should hold it through a Ref, so that it draws nothing once the emitter is gone.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/Component.h"

namespace engine
{

class Texture;

struct ParticleSprite
{
    // World space.
    glm::vec3 Position{0};
    // Width and height in world units.
    glm::vec2 Size{0.1f};
    // Straight colour.
    glm::vec4 Color{1};
    // Degrees: z turns a camera-facing sprite about the view axis; a free card turns z, then x, then y.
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
    std::vector<ParticleSprite> Sprites;
    // Replaces Sprites before each draw when set; it appends to the cleared list.
    std::function<void(std::vector<ParticleSprite>&)> Source;
    ParticleFacing Facing = ParticleFacing::Camera;
    // Adds light instead of covering (glows, sparkles).
    bool Additive = false;
    // Null draws a soft round dot for camera-facing sprites and a plain card for free ones.
    std::shared_ptr<Texture> Map;
};

} // namespace engine
