// A manual check of the look, and the cost of a full board: a frame of glossy pieces on cream racks under a sky,
// at the game's size. Runs only when TESSARY_LOOK_PNG names the picture to write.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <sys/resource.h>

#include "RenderHarness.h"
#include "engine/render/ContactShadow.h"
#include "engine/render/Light.h"
#include "platform/Image.h"

#include <GLES3/gl3.h>
#include <glm/gtc/matrix_transform.hpp>

using namespace engine;
using render_testing::RenderHarness;

namespace
{

// SetUp skips before anything is opened when the variable is missing. The test body then never
// runs, but the harness's TearDown still does, so shutting down has to work with no window.
class LookCheck : public RenderHarness
{
protected:
    void SetUp() override
    {
        if (!std::getenv("TESSARY_LOOK_PNG"))
        {
            GTEST_SKIP() << "set TESSARY_LOOK_PNG to a file name to write the picture";
        }
        // Replaces the harness's 96 by 96 surface. Open stays the last step, because its ASSERTs
        // return only from Open itself.
        Open(640, 1136);
    }

    // Wall time includes waiting for the rasteriser's threads; processor time adds up all of them.
    static void Measure(const char* what, int frames)
    {
        // One frame is drawn and finished before the clocks start, so first-use work and anything
        // still queued stay out of the average.
        RenderSystem::DrawScene();
        RenderSystem::DrawUi({});
        glFinish();
        rusage before{};
        getrusage(RUSAGE_SELF, &before);
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < frames; ++i)
        {
            RenderSystem::DrawScene();
            RenderSystem::DrawUi({});
            // Without this wait the loop would time handing over the commands, not drawing them.
            glFinish();
        }
        // The average divides by the frame count, here and in the print below, so the caller must
        // pass at least 1.
        const double wall =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / frames;
        rusage after{};
        getrusage(RUSAGE_SELF, &after);
        // User and system time of the whole process in milliseconds: 1 s and 250000 us give 1250.
        // With several threads busy this can exceed the wall time.
        const auto processor = [](const rusage& r)
        { return (r.ru_utime.tv_sec + r.ru_stime.tv_sec) * 1e3 + (r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e3; };
        // The draw calls belong to the last frame alone and are not a sum over the loop.
        std::printf("%s: %.2f ms a frame (processor %.1f ms), %d draw calls\n", what, wall,
                    (processor(after) - processor(before)) / frames, RenderSystem::DrawCalls());
    }
};

// Takes 0xRRGGBB and returns channels from 0 to 1 with alpha fixed at 1: 0x4A90D9 is 74, 144, 217,
// so about 0.29, 0.56, 0.85.
glm::vec4 Hex(uint32_t rgb)
{
    return {float((rgb >> 16) & 255) / 255, float((rgb >> 8) & 255) / 255, float(rgb & 255) / 255, 1};
}

// A soft jelly: wider and flat at the bottom, rounded on top.
Mesh JellyMesh()
{
    return Shapes::Ellipsoid({0.5f, 0.46f, 0.5f}, 22, 12,
                             [](const glm::vec3& p)
                             {
                                 // Runs from -1 at the bottom to 1 at the top, so the divisor must
                                 // stay equal to the y radius passed above.
                                 const float t = p.y / 0.46f;
                                 glm::vec3 q = p;
                                 // The width factor falls from 1.16 at the bottom through 1.06 in
                                 // the middle to 0.96 at the top.
                                 q.x *= 1.06f - 0.1f * t;
                                 q.z *= 1.06f - 0.1f * t;
                                 if (t < -0.5f)
                                 {
                                     // Below t = -0.5 heights are squeezed to 0.3 of their spread.
                                     // Both sides agree at -0.5, so there is no step, and the
                                     // lowest point rises from -0.46 to about -0.30.
                                     q.y = 0.46f * (-0.5f + (t + 0.5f) * 0.3f);
                                 }
                                 return q;
                             });
}

} // namespace

TEST_F(LookCheck, BoardOfGlossyPiecesUnderASky)
{
    const glm::vec3 viewpoint(0, 12.5f, -19.0f);
    Camera& camera = AddCamera(viewpoint);
    camera.GetTransform().LookAt({0, 0, 0.6f});
    camera.FieldOfView = 40;
    camera.Background = Hex(0x4A90D9);

    // The sun comes from behind the viewer's left shoulder, so the highlights sit at the pieces' upper left.
    const glm::quat view = camera.GetTransform().Rotation();
    const glm::vec3 towardCamera = view * glm::vec3(0, 0, -1);
    const glm::vec3 half = view * glm::normalize(glm::vec3(-0.3f, 0.35f, -1));
    // Mirrors the direction to the camera about the half vector, so a surface facing along `half`
    // reflects the sun straight at the viewer. Both inputs have length 1, so the result does too:
    // in view space about (-0.49, 0.58, -0.65).
    const glm::vec3 towardSun = 2 * glm::dot(half, towardCamera) * half - towardCamera;
    SceneObject& sun = World::I().CreateObject("Sun");
    // The object stays where it was created, so the target point serves as a direction. It is
    // negated because a light shines along its forward axis, away from the sun.
    sun.GetTransform().LookAt(-towardSun);
    sun.AddComponent<Light>();

    // The sky: a quad that fills the view far behind the racks, coloured top to bottom.
    const float skyDistance = 80;
    // The field of view is vertical, so this is the view's height at that distance: 2 * 80 *
    // tan(20 degrees), about 58.2. The aspect then gives the width.
    const float skyHeight = 2 * skyDistance * std::tan(glm::radians(camera.FieldOfView / 2));
    auto sky = std::make_shared<Mesh>(Shapes::Quad({skyHeight * camera.Aspect(), skyHeight}));
    sky->Colors = {Hex(0x3F86DA), Hex(0x3F86DA), Hex(0xB5E2F6), Hex(0xB5E2F6)};
    sky->Changed();
    auto skyMaterial = Unlit();
    SceneObject& skyObject = World::I().CreateObject("Sky");
    // A quad's front looks along -z, so giving it the camera's own rotation turns that front to
    // the viewer.
    skyObject.GetTransform().SetPositionAndRotation(viewpoint + camera.GetTransform().Forward() * skyDistance,
                                                    camera.GetTransform().Rotation());
    skyObject.AddComponent<MeshRenderer>(sky, skyMaterial);

    // Two racks of seven lanes and four seats, each one mesh, leaning back.
    const int lanes = 7;
    const int seats = 4;
    const float laneStep = 1.15f;
    const float seatStep = 1.05f;
    auto rack = std::make_shared<Mesh>();
    // The layers are stacked by height: the base's top is at -0.025, the lanes' at 0.04, and the
    // discs lie at 0.045, just clear of the lanes so the two surfaces don't fight for the same
    // depth.
    rack->Append(Shapes::RoundedBox({lanes * laneStep + 0.5f, 0.35f, seats * seatStep + 0.6f}, 0.17f, 3),
                 glm::translate(glm::mat4(1), {0, -0.2f, 0}), Hex(0xFFF6E4));
    for (int lane = 0; lane < lanes; ++lane)
    {
        // Centres the lanes on the rack: lane 0 is at -3.45, lane 3 at 0 and lane 6 at 3.45. The
        // pieces repeat this formula below, and must, to land on their discs.
        const float x = (lane - (lanes - 1) / 2.0f) * laneStep;
        rack->Append(Shapes::RoundedBox({laneStep - 0.2f, 0.08f, seats * seatStep + 0.2f}, 0.04f, 2),
                     glm::translate(glm::mat4(1), {x, 0.0f, 0}), Hex(0xF1DDB5));
        for (int seat = 0; seat < seats; ++seat)
        {
            const float z = (seat - (seats - 1) / 2.0f) * seatStep;
            rack->Append(Shapes::Disc(0.36f, 24), glm::translate(glm::mat4(1), {x, 0.045f, z}), Hex(0xE4C999));
        }
    }
    auto rackMaterial = std::make_shared<Material>();
    rackMaterial->Gloss = 0;
    rackMaterial->Rim = 0.1f;

    // All pieces share one mesh and one material and differ only in the renderer's colour, which
    // lets the renderer draw them together. A material for each piece would change the cost being
    // measured.
    auto jelly = std::make_shared<Mesh>(JellyMesh());
    auto eye = std::make_shared<Mesh>(Shapes::Ellipsoid({0.055f, 0.075f, 0.04f}, 8, 5));
    auto pieceMaterial = std::make_shared<Material>();
    pieceMaterial->Gloss = 0.9f;
    auto eyeMaterial = std::make_shared<Material>();
    eyeMaterial->Color = Hex(0x2B2B3A);
    eyeMaterial->Gloss = 0.5f;
    eyeMaterial->Rim = 0;
    const uint32_t palette[] = {0xE8413C, 0xFF8F2B, 0xFFD83D, 0x9BD93C, 0x1F9D62, 0x35CFE0,
                                0x2F6BEA, 0x9457E8, 0xFF8FC7, 0x8A5635, 0xF7F7FB, 0x414A5E};

    // What the board adds to the pieces and the sky: racks, eyes, contact shadows.
    std::vector<Component*> extras;
    int count = 0;
    for (int r = 0; r < 2; ++r)
    {
        SceneObject& rackObject = World::I().CreateObject("Rack");
        rackObject.GetTransform().SetPosition({0, r == 0 ? 0.0f : 0.4f, r == 0 ? -3.1f : 3.3f});
        rackObject.GetTransform().SetLocalEulerAngles({-28, 0, 0});
        extras.push_back(&rackObject.AddComponent<MeshRenderer>(rack, rackMaterial));
        for (int lane = 0; lane < lanes; ++lane)
        {
            for (int seat = 0; seat < seats; ++seat)
            {
                SceneObject& piece = rackObject.CreateChild("Piece");
                const float x = (lane - (lanes - 1) / 2.0f) * laneStep;
                const float z = (seat - (seats - 1) / 2.0f) * seatStep;
                piece.GetTransform().SetLocalPosition({x, 0.08f, z});
                // Undoes the rack's lean of -28 degrees, so the piece stands upright. The shadow,
                // a child of the piece, leans by -28 again to lie along the rack.
                piece.GetTransform().SetLocalEulerAngles({28, 0, 0});
                SceneObject& body = piece.CreateChild("Body");
                // The jelly's origin is its middle and its flattened base is about 0.30 below, so
                // this lifts it to rest just above the seat.
                body.GetTransform().SetLocalPosition({0, 0.36f, 0});
                MeshRenderer& renderer = body.AddComponent<MeshRenderer>(jelly, pieceMaterial);
                // Neighbouring lanes are 5 colours apart and neighbouring seats 3, so pieces side
                // by side never match. Lane 6, seat 3 of the second rack gives 30 + 9 + 7 = 46,
                // and 46 % 12 = 10.
                renderer.SetColor(Hex(palette[(lane * 5 + seat * 3 + r * 7) % 12]));
                for (float side : {-1.0f, 1.0f})
                {
                    SceneObject& eyeObject = body.CreateChild("Eye");
                    eyeObject.GetTransform().SetLocalPosition({side * 0.15f, 0.05f, -0.47f});
                    extras.push_back(&eyeObject.AddComponent<MeshRenderer>(eye, eyeMaterial));
                }
                SceneObject& shadow = piece.CreateChild("Shadow");
                shadow.GetTransform().SetLocalEulerAngles({-28, 0, 0});
                shadow.GetTransform().SetLocalPosition({0, 0.01f, 0.05f});
                ContactShadow& blob = shadow.AddComponent<ContactShadow>();
                blob.Radius = {0.62f, 0.5f};
                extras.push_back(&blob);
                ++count;
            }
        }
    }
    ASSERT_EQ(count, 56);
    std::printf("%d pieces of %d triangles at %dx%d\n", count, jelly->TriangleCount(), Width, Height);

    // Fills Pixels, which the picture below is written from.
    Draw();
    std::string error;
    ASSERT_TRUE(platform::Image::SavePng(std::getenv("TESSARY_LOOK_PNG"), Width, Height, Pixels.data(), error))
        << error;

    const int frames = std::getenv("TESSARY_LOOK_FRAMES") ? std::atoi(std::getenv("TESSARY_LOOK_FRAMES")) : 30;
    Measure("the whole board", frames);
    // The case look.md budgets: the pieces and a backdrop alone.
    for (Component* extra : extras)
    {
        // Switches off the components and not their objects, since the pieces are children of the
        // rack objects and have to stay.
        extra->SetEnabled(false);
    }
    Measure("pieces and sky alone", frames);
}
