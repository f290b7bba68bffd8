/*
 * Advances enlisted emitters once per motion phase: each one ages and moves its live particles,
 * emits what its cycle clock has reached, then handles its finish. Enabling or playing an emitter
 * puts it on a shared roster; Play only resets the cycle, and Advance does the emitting. Because
 * moving comes before emitting, a new particle keeps its birth pose for the rest of that frame.
 */
#include "engine/motion/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/motion/Roster.h"
#include "engine/scene/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace engine
{
namespace
{
glm::vec3 gravity{0, -9.81f, 0};

detail::Roster<ParticleEmitter>& Emitters()
{
    static detail::Roster<ParticleEmitter> roster;
    return roster;
}

float Draw(const FloatRange& range)
{
    return Random::Range(range.Min, range.Max);
}

// A vector too short to divide by gives the fallback, so a zero Direction sprays along +y instead
// of turning into NaN.
glm::vec3 NormalizedOr(glm::vec3 v, glm::vec3 fallback)
{
    const float length = glm::length(v);
    return length > 1e-6f ? v / length : fallback;
}

// Two unit vectors square to the axis and to each other.
void Perpendiculars(glm::vec3 axis, glm::vec3& u, glm::vec3& v)
{
    // Crossing the axis with a nearly parallel vector would leave almost no length to normalize,
    // so an axis near x, such as (1, 0, 0), is crossed with y instead.
    const glm::vec3 across = std::abs(axis.x) < 0.9f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
    u = glm::normalize(glm::cross(axis, across));
    v = glm::cross(axis, u);
}
} // namespace

glm::vec3 ParticleEmitter::WorldGravity()
{
    return gravity;
}

void ParticleEmitter::SetWorldGravity(glm::vec3 value)
{
    gravity = value;
}

void ParticleEmitter::Play()
{
    if (_emitting)
    {
        return;
    }
    _emitting = true;
    // Arms the finish action again, so that it runs once for each Play.
    _finishedHandled = false;
    _cycleTime = 0;
    _burstsFired.assign(Settings.Bursts.size(), 0);
    _playFrame = Time::FrameCount();
    // Enlist skips a member already on the roster, so playing again never makes an emitter advance
    // twice in a frame.
    Emitters().Enlist(*this);
}

void ParticleEmitter::Stop()
{
    _emitting = false;
}

void ParticleEmitter::Clear()
{
    _particles.clear();
}

glm::mat4 ParticleEmitter::SimulationToWorld() const
{
    return Settings.Space == ParticleSpace::Local ? GetTransform().LocalToWorld() : glm::mat4(1);
}

void ParticleEmitter::OnEnabled()
{
    Emitters().Enlist(*this);
    // Decided in the motion phase, so that the code that adds the emitter can set it up first.
    _playPending = true;
}

void ParticleEmitter::TickAll()
{
    Emitters().ForEach([](ParticleEmitter& emitter) { emitter.Advance(Time::DeltaTime()); });
}

void ParticleEmitter::ClearAll()
{
    Emitters().Clear();
}

void ParticleEmitter::Advance(float seconds)
{
    if (_playPending)
    {
        // Cleared even when PlayOnEnable is off, so turning the setting on later plays nothing
        // until the next enable.
        _playPending = false;
        if (Settings.PlayOnEnable)
        {
            Play();
        }
    }
    // Played in this frame: emits what falls at time 0 and waits for the next frame to move.
    if (_playFrame == Time::FrameCount())
    {
        seconds = 0;
    }
    const ParticleSettings& settings = Settings;

    glm::vec3 fall = gravity * settings.GravityScale;
    if (settings.Space == ParticleSpace::Local)
    {
        // Gravity is a world direction, while local particles move in the emitter's frame, so it
        // is turned back by the emitter's rotation.
        fall = glm::inverse(GetTransform().Rotation()) * fall;
    }
    std::erase_if(_particles,
                  [&](Particle& particle)
                  {
                      particle.Age += seconds;
                      if (particle.Age >= particle.Life)
                      {
                          return true;
                      }
                      // Velocity is updated first and the new one moves the particle: from rest,
                      // 0.1 s at -9.81 gives a velocity of -0.981 and a step of -0.0981.
                      particle.Velocity += fall * seconds;
                      particle.Position += particle.Velocity * seconds;
                      particle.Rotation += particle.Spin * seconds;
                      const float lived = particle.Life > 0 ? particle.Age / particle.Life : 1;
                      // Both factors apply to the start values, not the current ones; otherwise
                      // they would compound from frame to frame.
                      particle.Color = particle.StartColor * settings.ColorOverLife.Sample(lived, glm::vec4(1));
                      particle.Size = particle.StartSize * settings.SizeOverLife.Sample(lived, 1.0f);
                      return false;
                  });

    if (_emitting)
    {
        // Both times are negative during the start delay; the clamps below count that part as
        // zero.
        const float before = _cycleTime - settings.StartDelay;
        _cycleTime += seconds;
        const float now = _cycleTime - settings.StartDelay;
        const float duration = std::max(settings.Duration, 0.0f);
        if (now >= 0)
        {
            // Counted from the start of the cycle, so that rounding never loses a particle over a cycle.
            const float rate = std::max(settings.Rate, 0.0f);
            // The difference of two running totals: at Rate 10, a frame from 0.28 to 0.31 s emits
            // floor(3.1) - floor(2.8) = 1 particle, and one from 0.31 to 0.34 s emits none.
            Emit(static_cast<int>(std::floor(rate * std::clamp(now, 0.0f, duration))) -
                 static_cast<int>(std::floor(rate * std::clamp(before, 0.0f, duration))));

            // Bursts may be added or removed while playing; this keeps one counter for each, new
            // ones starting at 0.
            _burstsFired.resize(settings.Bursts.size(), 0);
            for (size_t b = 0; b < settings.Bursts.size(); ++b)
            {
                const ParticleBurst& burst = settings.Bursts[b];
                // A loop, so that a long frame catches up: with At 0, Repeats 3 and Gap 0.01, a
                // first frame reaching 0.016 s fires twice, and the third waits for 0.02 s.
                while (_burstsFired[b] < std::max(burst.Repeats, 1) &&
                       burst.At + static_cast<float>(_burstsFired[b]) * burst.Gap <= now)
                {
                    ++_burstsFired[b];
                    Emit(burst.Count);
                }
            }
            if (now >= duration)
            {
                // The start delay comes once per Play; the next cycle starts at once.
                if (settings.Looping && duration > 0)
                {
                    // Keeps the overshoot: with a Duration of 5, a cycle that ends at 5.02 s
                    // starts the next at 0.02 s. StartDelay is added because it is subtracted
                    // again when the clock is read.
                    _cycleTime = settings.StartDelay + std::fmod(now - duration, duration);
                    std::fill(_burstsFired.begin(), _burstsFired.end(), 0);
                }
                else
                {
                    _emitting = false;
                }
            }
        }
    }

    // The flag starts out true, so an emitter that has never played does not switch off or destroy
    // its object.
    if (!_emitting && _particles.empty() && !_finishedHandled)
    {
        _finishedHandled = true;
        if (settings.Finished == WhenFinished::Deactivate)
        {
            Object().SetActive(false);
        }
        else if (settings.Finished == WhenFinished::Destroy)
        {
            World::I().Destroy(Object());
        }
    }
}

void ParticleEmitter::Emit(int count)
{
    // Particles over the cap are dropped, not queued: with 995 alive of 1000, a burst of 10 emits
    // 5. If MaxParticles was lowered below the live count, the result is negative and the loop
    // does nothing.
    count = std::min(count, Settings.MaxParticles - static_cast<int>(_particles.size()));
    for (int i = 0; i < count; ++i)
    {
        EmitOne();
    }
}

// Picks a position and a direction in the emitter's frame, then carries them into the simulation
// space. The order and number of random draws decide what a seeded run replays, so moving or
// adding a draw changes it.
void ParticleEmitter::EmitOne()
{
    const ParticleSettings& settings = Settings;
    const EmitterShape& shape = settings.Shape;
    const glm::vec3 axis = NormalizedOr(shape.Direction, glm::vec3(0, 1, 0));
    glm::vec3 position(0);
    glm::vec3 direction = axis;
    switch (shape.Kind)
    {
    case EmitterShapeKind::Cone:
    {
        // The further out on the disc, the wider from the axis, so that the spray fans out evenly.
        glm::vec3 u;
        glm::vec3 v;
        Perpendiculars(axis, u, v);
        const float turn = Random::Range(0.0f, glm::two_pi<float>());
        // The square root spreads particles evenly over the disc's area: a draw of 0.25 gives half
        // the radius, and that inner disc holds a quarter of the area.
        const float out = std::sqrt(Random::Value());
        const glm::vec3 radial = u * std::cos(turn) + v * std::sin(turn);
        // With Angle 25, a particle halfway out tilts by 12.5 degrees and one on the rim by 25;
        // the clamp keeps the spray from pointing backwards.
        const float tilt = glm::radians(std::clamp(shape.Angle, 0.0f, 90.0f)) * out;
        position = radial * (shape.Radius * out);
        direction = axis * std::cos(tilt) + radial * std::sin(tilt);
        break;
    }
    case EmitterShapeKind::Sphere:
    {
        // A uniform height with a uniform turn covers the sphere evenly; two uniform angles would
        // crowd the poles.
        const float z = Random::Range(-1.0f, 1.0f);
        const float turn = Random::Range(0.0f, glm::two_pi<float>());
        const float ring = std::sqrt(std::max(0.0f, 1 - z * z));
        direction = {ring * std::cos(turn), ring * std::sin(turn), z};
        // The cube root does for volume what the square root does for the disc: a draw of 0.125
        // gives half the radius.
        position = direction * (shape.Radius * std::cbrt(Random::Value()));
        break;
    }
    case EmitterShapeKind::Box:
    case EmitterShapeKind::Rectangle:
    {
        position.x = Random::Range(-0.5f, 0.5f) * shape.Size.x;
        position.y = Random::Range(-0.5f, 0.5f) * shape.Size.y;
        // A rectangle makes no draw for z, so it uses one random number fewer than a box.
        position.z = shape.Kind == EmitterShapeKind::Box ? Random::Range(-0.5f, 0.5f) * shape.Size.z : 0;
        break;
    }
    }

    Particle particle;
    const float speed = Draw(settings.StartSpeed);
    if (settings.Space == ParticleSpace::World)
    {
        const Transform& transform = GetTransform();
        particle.Position = transform.TransformPoint(position);
        // Only the rotation is applied, so the emitter's scale does not change the speed.
        particle.Velocity = transform.Rotation() * direction * speed;
    }
    else
    {
        particle.Position = position;
        particle.Velocity = direction * speed;
    }
    particle.Life = std::max(Draw(settings.LifeSeconds), 0.0f);
    particle.StartSize = Draw(settings.StartSize);
    particle.Rotation = Draw(settings.StartRotation);
    particle.Spin = Draw(settings.RotationSpeed);
    particle.StartColor = glm::mix(settings.StartColor.Min, settings.StartColor.Max, Random::Value());
    // Colour and size are set here as well, since Advance does not reach this particle until the
    // next frame.
    particle.Color = particle.StartColor * settings.ColorOverLife.Sample(0, glm::vec4(1));
    particle.Size = particle.StartSize * settings.SizeOverLife.Sample(0, 1.0f);
    _particles.push_back(particle);
}

} // namespace engine
