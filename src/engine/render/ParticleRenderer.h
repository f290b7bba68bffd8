// Draws particles as small quads, all of one renderer in one call.
//
// The particles come from whatever simulates them: either it rewrites `Sprites` every frame, or `Source` is set
// and the renderer asks it for them just before drawing (after the motion phase). DrawEmitter makes such a
// source for an emitter's particles.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/Component.h"

namespace engine
{

class Texture;
class ParticleEmitter;
struct Particle;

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

// Shapes the sprite of one live particle; the sprite comes with its world position set.
using ParticleStyle = std::function<void(const Particle&, ParticleSprite&)>;

// A renderer on the emitter's object whose source is the emitter's live particles, each moved to world space
// and shaped by `style`. It holds the emitter through a Ref, so it draws nothing once the emitter is gone.
ParticleRenderer& DrawEmitter(ParticleEmitter& emitter, ParticleStyle style);

} // namespace engine
