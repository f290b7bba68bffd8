/*
 * Each test sets up an emitter in the shared World, plays it and advances whole frames with Step,
 * then reads the particle list and the emitter's own state. Sixty frames make a second, so every
 * expected count follows from burst times, rate and lifetime. Settings are filled in after the
 * component is added and before the first frame that uses them. The later tests compare particle
 * data across simulation spaces and follow it on into the sprites a renderer collects.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/motion/ParticleEmitter.h"
#include "engine/render/ParticleRenderer.h"
#include "engine/scene/Random.h"
#include "engine/scene/World.h"
#include "support/Step.h"

using namespace engine;
using testing_support::Step;

namespace
{
// With looping off and a rate of zero the emitter gives out nothing until a test adds bursts or a
// rate. PlayOnEnable is set after AddComponent has returned, so it counts only if the emitter
// reads it later, as the activation test relies on. A particle lives 0.5 s here, which is 30
// frames.
ParticleEmitter& MakeEmitter(const char* name, bool playOnEnable = false)
{
    SceneObject& object = World::I().CreateObject(name);
    auto& emitter = object.AddComponent<ParticleEmitter>();
    emitter.Settings.PlayOnEnable = playOnEnable;
    emitter.Settings.Looping = false;
    emitter.Settings.Rate = 0;
    emitter.Settings.Duration = 1;
    emitter.Settings.LifeSeconds = 0.5f;
    return emitter;
}
} // namespace

TEST(ParticleEmitter, BurstsLiveTheirLifetimeAndTheEmitterThenFinishes)
{
    ParticleEmitter& emitter = MakeEmitter("Confetti");
    // The second burst gives 5 particles three times, 0.1 s apart, so both bursts together give 20
    // + 3 * 5 = 35, the peak count in the table below.
    emitter.Settings.Bursts = {{0, 20}, {0.25f, 5, 3, 0.1f}};
    emitter.Settings.Finished = WhenFinished::Destroy;
    // The emitter is about to destroy its own object, after which the plain reference must not be
    // used. The Ref can still be asked and then reads false.
    Ref<SceneObject> object(emitter.Object());
    EXPECT_FALSE(emitter.IsAlive());

    emitter.Play();
    Step();
    EXPECT_EQ(emitter.Particles().size(), 20u);
    struct Check
    {
        int Frames;
        size_t Alive;
    };
    // Frame by frame from the play: the repeated burst fires at 0.25, 0.35 and 0.45 s; the first burst dies
    // at 0.5 s, each repeat half a second after it came.
    const Check checks[] = {{14, 20}, {15, 25}, {22, 30}, {28, 35}, {33, 15}, {47, 10}, {53, 5}};
    // One frame has already run. The table holds frame numbers counted from the play and Step
    // takes a difference, so the rows must stay in ascending order.
    int frames = 1;
    for (const Check& check : checks)
    {
        Step(check.Frames - frames);
        frames = check.Frames;
        EXPECT_EQ(emitter.Particles().size(), check.Alive) << check.Frames;
    }
    EXPECT_TRUE(emitter.IsAlive());
    // This reaches frame 63. The last repeat's particles die around frame 57 and the one-second
    // duration ends at frame 60, and Finished needs both to be over.
    Step(10);
    EXPECT_FALSE(object);
}

TEST(ParticleEmitter, RateSpreadsOverTheCycleAndLoopingGoesOn)
{
    ParticleEmitter& emitter = MakeEmitter("Shower");
    emitter.Settings.Rate = 30;
    // Ten seconds outlast the whole test, so no particle dies of age and the counts show emission
    // alone.
    emitter.Settings.LifeSeconds = 10;
    emitter.Settings.MaxParticles = 45;
    emitter.Play();
    Step(30);
    // 30 a second for half a second gives 15. At frame 61 the one-second cycle is over, so the
    // count stops at 30, still below the cap of 45.
    EXPECT_EQ(emitter.Particles().size(), 15u);
    Step(31);
    EXPECT_EQ(emitter.Particles().size(), 30u);
    EXPECT_FALSE(emitter.IsEmitting());
    EXPECT_TRUE(emitter.IsAlive());

    emitter.Settings.Looping = true;
    emitter.Play();
    // Two seconds at this rate would add 60 particles, so it is MaxParticles that holds the count
    // at 45.
    Step(120);
    EXPECT_EQ(emitter.Particles().size(), 45u);
    EXPECT_TRUE(emitter.IsEmitting());
    emitter.Stop();
    emitter.Clear();
    Step();
    EXPECT_FALSE(emitter.IsAlive());
}

TEST(ParticleEmitter, ShapesPlaceAndAimTheirParticles)
{
    struct Case
    {
        EmitterShapeKind Kind;
        // A plain function pointer is enough because none of the lambdas captures anything. They
        // test places of birth: after one Step the particles have not moved yet, or the cone's
        // disc would no longer be flat. The cone's speed limit is 2 * cos(30°), about 1.73.
        bool (*Holds)(const Particle&);
    };
    const Case cases[] = {
        {EmitterShapeKind::Cone,
         [](const Particle& p) // a flat disc of radius 1, aimed within 30 degrees of up
         { return std::abs(p.Position.y) < 1e-5f && glm::length(p.Position) <= 1 && p.Velocity.y >= 2 * 0.866f; }},
        {EmitterShapeKind::Sphere,
         [](const Particle& p) { return glm::length(p.Position) <= 1.0001f && glm::dot(p.Position, p.Velocity) >= 0; }},
        {EmitterShapeKind::Box,
         [](const Particle& p) {
             // The box size of {2, 4, 6} is its full extent, so positions reach 1, 2 and 3 to
             // either side of the centre.
             return glm::all(glm::lessThanEqual(glm::abs(p.Position), glm::vec3(1, 2, 3))) &&
                    p.Velocity == glm::vec3(0, 2, 0);
         }},
        {EmitterShapeKind::Rectangle, [](const Particle& p)
         { return p.Position.z == 0 && std::abs(p.Position.x) <= 1 && std::abs(p.Position.y) <= 2; }},
    };
    for (const Case& c : cases)
    {
        ParticleEmitter& emitter = MakeEmitter("Shape");
        emitter.Settings.Shape = {c.Kind, 30, 1, {2, 4, 6}, {0, 1, 0}};
        emitter.Settings.StartSpeed = 2;
        emitter.Settings.Bursts = {{0, 200}};
        emitter.Play();
        Step();
        ASSERT_EQ(emitter.Particles().size(), 200u);
        // Particles all born at the centre would pass the bounds of every shape. Asking that one
        // of the 200 lies further out than 0.5 shows that the shape is really filled.
        float spread = 0;
        for (const Particle& particle : emitter.Particles())
        {
            EXPECT_TRUE(c.Holds(particle)) << static_cast<int>(c.Kind);
            EXPECT_NEAR(glm::length(particle.Velocity), 2, 1e-4f);
            spread = std::max(spread, glm::length(particle.Position));
        }
        EXPECT_GT(spread, 0.5f) << static_cast<int>(c.Kind);
        World::I().Destroy(emitter.Object());
    }
    Step();
}

TEST(ParticleEmitter, SimulationFollowsGravitySpaceAndLifetimeCurvesAndReplaysFromASeed)
{
    // The particles and the matrix are copied out because the emitter is destroyed before the two
    // runs are compared.
    struct Run
    {
        std::vector<Particle> Particles;
        glm::mat4 ToWorld;
    };
    auto run = [](ParticleSpace space)
    {
        // Seeding inside the lambda gives both runs the same random draws. Seeded once outside,
        // the second run would carry on the sequence and the particles could not be compared one
        // by one.
        Random::SetSeed(7);
        ParticleEmitter& emitter = MakeEmitter("Falling");
        emitter.Settings.Space = space;
        emitter.Settings.GravityScale = 2;
        // With no radius and no start speed, gravity alone moves the particles.
        emitter.Settings.Shape.Radius = 0;
        emitter.Settings.StartSpeed = 0;
        emitter.Settings.LifeSeconds = 1;
        emitter.Settings.StartSize = {1, 2};
        emitter.Settings.StartColor = {glm::vec4(1, 0, 0, 1), glm::vec4(1, 0, 0, 1)};
        emitter.Settings.ColorOverLife = {{0, glm::vec4(1)}, {1, glm::vec4(1, 1, 1, 0)}};
        emitter.Settings.SizeOverLife = {{0, 1}, {1, 3}};
        emitter.Settings.Bursts = {{0, 5}};
        emitter.Play();
        Step();
        // The move comes after the particles are born. That is what tells the spaces apart: local
        // particles are carried along to x = 10, world ones stay at x = 0.
        emitter.GetTransform().SetPosition({10, 0, 0});
        Step(30);
        Run result{emitter.Particles(), emitter.SimulationToWorld()};
        World::I().Destroy(emitter.Object());
        return result;
    };

    const Run local = run(ParticleSpace::Local);
    const Run world = run(ParticleSpace::World);
    ASSERT_EQ(local.Particles.size(), 5u);
    ASSERT_EQ(world.Particles.size(), 5u);
    // The exact fall is 0.5 * 19.62 * 0.25 = 2.45. Stepping by whole frames can differ from it by
    // about 19.62 * 0.5 / 120 = 0.08, which the tolerance covers.
    const Particle& p = world.Particles[0];
    // Half a second of twice the gravity, stepped frame by frame.
    EXPECT_NEAR(p.Position.y, -0.5f * 2 * 9.81f * 0.25f, 0.15f);
    // The particles are 30 frames old, half their life: alpha is halfway from 1 to 0, and the size
    // factor halfway from 1 to 3.
    EXPECT_NEAR(p.Color.a, 0.5f, 0.01f);
    EXPECT_NEAR(p.Size, p.StartSize * 2, 0.02f);
    for (size_t i = 0; i < 5; ++i)
    {
        // The same draws from the same seed; only the space they live in differs.
        const Particle& a = local.Particles[i];
        const Particle& b = world.Particles[i];
        EXPECT_EQ(a.StartSize, b.StartSize);
        EXPECT_EQ(a.Position, b.Position);
        EXPECT_NEAR(glm::vec3(local.ToWorld * glm::vec4(a.Position, 1)).x, 10, 1e-4f);
        EXPECT_EQ(glm::vec3(world.ToWorld * glm::vec4(b.Position, 1)).x, 0);
    }
    EXPECT_NE(local.Particles[0].StartSize, local.Particles[1].StartSize);
}

TEST(ParticleEmitter, PlaysWhenItsObjectIsActivated)
{
    ParticleEmitter& emitter = MakeEmitter("ClearEffect", true);
    emitter.Settings.Bursts = {{0, 3}};
    // The 0.2 s cycle and the 0.5 s lifetime are both over well within the 40 frames below, so the
    // object has been deactivated by then.
    emitter.Settings.Duration = 0.2f;
    emitter.Settings.Finished = WhenFinished::Deactivate;
    Step();
    EXPECT_EQ(emitter.Particles().size(), 3u);
    Step(40);
    EXPECT_FALSE(emitter.Object().ActiveSelf());
    // Activation alone starts the emitter again with the same settings; nobody calls Play.
    emitter.Object().SetActive(true);
    Step();
    EXPECT_EQ(emitter.Particles().size(), 3u);
}

TEST(ParticleEmitter, DrawEmitterHandsEachLiveParticleToItsStyleInWorldSpaceUntilTheEmitterGoes)
{
    ParticleEmitter& emitter = MakeEmitter("Sparks");
    emitter.Object().GetTransform().SetLocalPosition({5, 0, 0});
    emitter.Settings.Space = ParticleSpace::Local;
    emitter.Settings.Bursts = {{0, 3}};
    // The style callback sets only the size. The position expected below, with the object's offset
    // of 5 added to the local one, must therefore come from DrawEmitter itself.
    ParticleRenderer& renderer = DrawEmitter(emitter, [](const Particle& particle, ParticleSprite& sprite)
                                             { sprite.Size = glm::vec2(particle.Size * 2); });
    emitter.Play();
    Step();
    ASSERT_EQ(emitter.Particles().size(), 3u);
    std::vector<ParticleSprite> sprites;
    renderer.Source(sprites);
    ASSERT_EQ(sprites.size(), 3u);
    for (size_t i = 0; i < sprites.size(); ++i)
    {
        const Particle& particle = emitter.Particles()[i];
        EXPECT_NEAR(glm::distance(sprites[i].Position, particle.Position + glm::vec3(5, 0, 0)), 0, 1e-4f);
        EXPECT_EQ(sprites[i].Size, glm::vec2(particle.Size * 2));
    }

    // The renderer stays on the object; with its emitter gone it draws nothing.
    SceneObject& object = emitter.Object();
    // Only the component is destroyed here. The object was fetched first because a destroyed
    // emitter can no longer be asked for it.
    World::I().Destroy(emitter);
    Step();
    // Cleared by hand, so that sprites of the first call cannot pass for new ones.
    sprites.clear();
    renderer.Source(sprites);
    EXPECT_TRUE(sprites.empty());
    World::I().Destroy(object);
    Step();
}
