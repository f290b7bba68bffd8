// Emits and simulates particles on the CPU in the motion phase; renderers read the live particles.
//
// Draws come from the shared random generator, so a seeded run replays the same particles. Time is scaled.
// With local simulation, particles live in the emitter's frame and move, scale and fall with it; with world
// simulation they stay where they were emitted.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/motion/Curve.h"
#include "engine/scene/Component.h"

namespace engine
{

// A value drawn uniformly between Min and Max at each emission.
struct FloatRange
{
    float Min = 0;
    float Max = 0;
    FloatRange() = default;
    FloatRange(float value)
        : Min(value)
        , Max(value)
    {
    }
    FloatRange(float min, float max)
        : Min(min)
        , Max(max)
    {
    }
};

// A colour drawn between two (component by component, with one draw), straight alpha.
struct ColorRange
{
    glm::vec4 Min{1};
    glm::vec4 Max{1};
};

enum class EmitterShapeKind
{
    // From a disc of Radius, spreading up to Angle degrees from Direction.
    Cone,
    // From inside a ball of Radius, outward.
    Sphere,
    // From inside a box of Size, along Direction.
    Box,
    // The same in the emitter's xy plane (Size.z is ignored): the shape for the UI.
    Rectangle,
};

// In the emitter's frame.
struct EmitterShape
{
    EmitterShapeKind Kind = EmitterShapeKind::Cone;
    float Angle = 25;
    float Radius = 1;
    glm::vec3 Size{1};
    glm::vec3 Direction{0, 1, 0};
};

// Count particles at once, At seconds into the emission cycle, Repeats times in all, Gap seconds apart.
struct ParticleBurst
{
    float At = 0;
    int Count = 10;
    int Repeats = 1;
    float Gap = 0.01f;
};

enum class ParticleSpace
{
    Local,
    World,
};

enum class WhenFinished
{
    Nothing,
    Deactivate,
    Destroy,
};

struct ParticleSettings
{
    // Seconds of one emission cycle; a looping emitter starts the next one at once.
    float Duration = 5;
    bool Looping = true;
    float StartDelay = 0;
    // Plays in the first motion phase after the emitter is enabled (its object activated).
    bool PlayOnEnable = true;
    int MaxParticles = 1000;
    // Particles a second, spread over the cycle, on top of the bursts.
    float Rate = 10;
    std::vector<ParticleBurst> Bursts;

    FloatRange LifeSeconds{5};
    FloatRange StartSpeed{5};
    FloatRange StartSize{1};
    // Degrees, about the axis the particle faces the viewer on.
    FloatRange StartRotation{0};
    FloatRange RotationSpeed{0};
    ColorRange StartColor;
    // Times the world's gravity.
    float GravityScale = 0;
    // Over the life of a particle, 0 to 1: a factor on its start colour and on its start size.
    Curve<glm::vec4> ColorOverLife;
    Curve<float> SizeOverLife;

    EmitterShape Shape;
    ParticleSpace Space = ParticleSpace::Local;
    // What the emitter does with its object once it has stopped emitting and its last particle has died.
    WhenFinished Finished = WhenFinished::Nothing;
};

// Position and velocity are in the simulation space.
struct Particle
{
    glm::vec3 Position{0};
    glm::vec3 Velocity{0};
    float Age = 0;
    float Life = 1;
    float StartSize = 1;
    float Size = 1;
    glm::vec4 StartColor{1};
    glm::vec4 Color{1};
    // Degrees.
    float Rotation = 0;
    float Spin = 0;
};

class ParticleEmitter final : public Component
{
public:
    // Read as particles are emitted and as they move; change it freely.
    ParticleSettings Settings;

    // (0, -9.81, 0) unless changed.
    static glm::vec3 WorldGravity();
    static void SetWorldGravity(glm::vec3 gravity);

    // Starts an emission cycle unless one is running; live particles carry on.
    void Play();
    // Stops emitting; live particles live out their lives.
    void Stop();
    // Removes every live particle.
    void Clear();
    bool IsEmitting() const { return _emitting; }
    // Emitting, or particles still alive.
    bool IsAlive() const { return _emitting || !_particles.empty(); }

    const std::vector<Particle>& Particles() const { return _particles; }
    // From the simulation space to the world: the emitter's transform for local simulation.
    glm::mat4 SimulationToWorld() const;

    void OnEnabled() override;

    // The motion phase: every active emitter.
    static void TickAll();
    static void ClearAll();

private:
    void Advance(float seconds);
    void Emit(int count);
    void EmitOne();

    std::vector<Particle> _particles;
    bool _emitting = false;
    bool _finishedHandled = true;
    // Seconds into the cycle, the start delay included.
    float _cycleTime = 0;
    bool _playPending = false;
    std::vector<int> _burstsFired;
    int64_t _playFrame = -1;
};

} // namespace engine
