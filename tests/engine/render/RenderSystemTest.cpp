#include <gtest/gtest.h>

#include "RenderHarness.h"
#include "engine/render/ContactShadow.h"
#include "engine/render/GreyOut.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"

using namespace engine;
using render_testing::RenderHarness;

namespace
{

class RenderSystemTest : public RenderHarness
{
};

} // namespace

TEST_F(RenderSystemTest, LitSphereIsBrighterTowardTheLightAndHasSoftEdges)
{
    AddCamera({0, 0, -5}, {0, 0, 0, 1});
    SceneObject& sun = World::I().CreateObject("Sun");
    // Shining toward +x: the sphere's left side (as the camera sees it) faces the light.
    sun.GetTransform().LookAt({1, 0, 0});
    sun.AddComponent<Light>();
    auto material = std::make_shared<Material>();
    material->Color = {0.8f, 0.3f, 0.2f, 1};
    material->Rim = 0;
    AddRenderer(std::make_shared<Mesh>(Shapes::Sphere(1, 32, 16)), material, {0, 0, 0});
    Draw();

    const int left = Brightness(Pixel(Width / 2 - 12, Height / 2));
    const int right = Brightness(Pixel(Width / 2 + 12, Height / 2));
    EXPECT_GT(left, right + 60);
    EXPECT_GT(right, 0) << "the ambient lights the far side";
    EXPECT_EQ(Pixel(2, 2), glm::ivec4(0, 0, 0, 255));

    // Multisampling leaves pixels part way between the sphere and the background along its outline.
    int between = 0;
    for (int x = 0; x < Width / 2; ++x)
    {
        const glm::ivec4 p = Pixel(x, Height / 2);
        between += p.r > 8 && p.r < Pixel(Width / 2 - 12, Height / 2).r - 8 ? 1 : 0;
    }
    EXPECT_GE(between, 1);
}

TEST_F(RenderSystemTest, CamerasDrawInDepthOrderWithTheirMasksAndClears)
{
    auto quad = std::make_shared<Mesh>(Shapes::Quad({2, 2}));
    // Layer 1 near the camera on the left, layer 2 farther away across the middle, layer 3 drawn by nobody.
    AddRenderer(quad, Unlit({0, 1, 0, 1}), {0.8f, 0, 0}, 1);
    AddRenderer(quad, Unlit({0, 0, 1, 1}), {0, 0, 3}, 2);
    AddRenderer(quad, Unlit({1, 1, 1, 1}), {-1.5f, 0, -1}, 3);

    // Made in the wrong order on purpose: depth decides, not creation.
    Camera& over = AddCamera({0, 0, -5}, {0, 0, 0, 1}, "Over");
    over.Depth = 1;
    over.Clear = ClearMode::Depth;
    over.CullingMask = 1u << 2;
    Camera& base = AddCamera({0, 0, -5}, {1, 0, 0, 1}, "Base");
    base.CullingMask = 1u << 1;
    Draw();

    // The farther blue quad covers the nearer green one, because its camera cleared depth and drew later.
    EXPECT_EQ(Pixel(Width / 2, Height / 2), glm::ivec4(0, 0, 255, 255));
    // Where only the green quad reaches, the base camera drew it.
    const glm::ivec3 greenSide = Camera::Main()->WorldToScreenPoint({1.6f, 0, 0});
    EXPECT_EQ(Pixel(greenSide.x, greenSide.y), glm::ivec4(0, 255, 0, 255));
    // Layer 3 is in no mask; the base camera's red shows there.
    const glm::ivec3 hidden = Camera::Main()->WorldToScreenPoint({-1.2f, 0, -1});
    EXPECT_EQ(Pixel(hidden.x, hidden.y), glm::ivec4(255, 0, 0, 255));
    EXPECT_EQ(Camera::Main(), &base);

    // A camera in a corner rectangle draws there only, over the others.
    Camera& corner = AddCamera({0, 0, -5}, {1, 1, 0, 1}, "Corner");
    corner.Depth = 2;
    corner.CullingMask = 0;
    corner.Viewport = {0, 0, 0.25f, 0.25f};
    Draw();
    EXPECT_EQ(Pixel(2, Height - 3), glm::ivec4(255, 255, 0, 255));
    EXPECT_EQ(Pixel(Width / 2, Height / 2), glm::ivec4(0, 0, 255, 255));
}

TEST_F(RenderSystemTest, IdenticalMeshesDrawInOneCallEachInItsOwnColour)
{
    AddCamera({0, 0, -10});
    auto sphere = std::make_shared<Mesh>(Shapes::Sphere(0.3f, 12, 8));
    auto material = Unlit();
    for (int i = 0; i < 40; ++i)
    {
        MeshRenderer& renderer = AddRenderer(sphere, material, {float(i % 8) - 3.5f, float(i / 8) - 2, 0});
        renderer.SetColor(i == 0 ? glm::vec4(1, 0, 0, 1) : glm::vec4(0, 1, 0, 1));
    }
    Draw();
    EXPECT_EQ(RenderSystem::DrawCalls(), 1);
    const glm::vec3 first = Camera::Main()->WorldToScreenPoint({-3.5f, -2, 0});
    const glm::vec3 second = Camera::Main()->WorldToScreenPoint({-2.5f, -2, 0});
    EXPECT_EQ(Pixel(int(first.x), int(first.y)), glm::ivec4(255, 0, 0, 255));
    EXPECT_EQ(Pixel(int(second.x), int(second.y)), glm::ivec4(0, 255, 0, 255));

    // A different material is a second call; a disabled renderer and an inactive object are none.
    AddRenderer(sphere, Unlit(), {0, 3, 0});
    AddRenderer(sphere, Unlit(), {0, 3.5f, 0}).SetEnabled(false);
    AddRenderer(sphere, Unlit(), {0, 4, 0}).Object().SetActive(false);
    Draw();
    EXPECT_EQ(RenderSystem::DrawCalls(), 2);
}

TEST_F(RenderSystemTest, TransparentSurfacesBlendBackToFront)
{
    AddCamera({0, 0, -5}, {0, 0, 0, 1});
    auto quad = std::make_shared<Mesh>(Shapes::Quad({2, 2}));
    // The near one is made first, so only sorting puts it last.
    AddRenderer(quad, Unlit({1, 0, 0, 0.5f}, Blending::Transparent), {0, 0, 0});
    AddRenderer(quad, Unlit({0, 0, 1, 0.5f}, Blending::Transparent), {0, 0, 1});
    Draw();
    const glm::ivec4 p = Pixel(Width / 2, Height / 2);
    // Red over (blue over black): red 0.5, blue 0.25.
    EXPECT_NEAR(p.r, 128, 3);
    EXPECT_NEAR(p.b, 64, 3);

    // Additive light adds to what is behind it.
    AddRenderer(quad, Unlit({0, 1, 0, 0.5f}, Blending::Additive), {0, 0, -1});
    Draw();
    EXPECT_NEAR(Pixel(Width / 2, Height / 2).g, 128, 3);
    EXPECT_NEAR(Pixel(Width / 2, Height / 2).r, 128, 3);
}

TEST_F(RenderSystemTest, WorldPointsLandWhereTheyAreDrawnAndRaysGoBackThroughThem)
{
    Camera& camera = AddCamera({2, 3, -6});
    auto dot = std::make_shared<Mesh>(Shapes::Sphere(0.15f, 12, 8));
    const glm::vec3 spot(1.2f, 0.7f, 0.5f);
    AddRenderer(dot, Unlit({1, 1, 1, 1}), spot);
    for (bool orthographic : {false, true})
    {
        camera.Orthographic = orthographic;
        camera.OrthographicSize = 3;
        Draw();
        const glm::vec3 screen = camera.WorldToScreenPoint(spot);
        EXPECT_EQ(Pixel(int(screen.x), int(screen.y)), glm::ivec4(255)) << "orthographic " << orthographic;
        EXPECT_NEAR(screen.z, glm::dot(spot - camera.GetTransform().Position(), camera.GetTransform().Forward()),
                    1e-3f);

        const Ray ray = camera.ScreenPointToRay(glm::vec2(screen));
        const glm::vec3 closest = ray.At(glm::dot(spot - ray.Origin, ray.Direction));
        EXPECT_LT(glm::length(closest - spot), 1e-3f);
        EXPECT_LT(glm::length(camera.ScreenToWorldPoint(screen) - spot), 1e-3f);

        const glm::vec3 viewport = camera.WorldToViewportPoint(spot);
        EXPECT_NEAR(viewport.x * Width, screen.x, 1e-2f);
        EXPECT_NEAR((1 - viewport.y) * Height, screen.y, 1e-2f);
    }
    // Behind the camera is a negative depth, which camera fitting counts as not visible.
    EXPECT_LT(camera.WorldToViewportPoint({4, 6, -12}).z, 0);
}

TEST_F(RenderSystemTest, RenderTextureHoldsWhatItsCameraSawAndTheUiShowsItUpright)
{
    auto sphere = std::make_shared<Mesh>(Shapes::Sphere(0.5f, 16, 10));
    // On layer 4, which only the preview camera draws; it sits in the upper half of the preview.
    AddRenderer(sphere, Unlit({1, 0, 0, 1}), {0, 0.8f, 0}, 4);
    auto target = RenderTexture::Create(32, 32);
    Camera& preview = AddCamera({0, 0, -5}, {0, 0, 0, 0}, "Preview");
    preview.Target = target;
    preview.CullingMask = 1u << 4;
    Camera& screen = AddCamera({0, 0, -5}, {0, 0, 1, 1}, "Screen");
    screen.CullingMask = ~(1u << 4);

    UiDrawList list;
    list.AddQuad(target->ColorTexture(), {}, {0, 0}, {float(Width), float(Height)}, {0, 0}, {1, 1},
                 {255, 255, 255, 255});
    Draw(list);
    // Red where the sphere is (upper half), the screen camera's blue through the see-through rest.
    EXPECT_GT(Pixel(Width / 2, Height / 3).r, 200);
    EXPECT_LT(Pixel(Width / 2, Height / 3).b, 40);
    EXPECT_EQ(Pixel(Width / 2, Height * 5 / 6), glm::ivec4(0, 0, 255, 255));
    EXPECT_EQ(Camera::Main(), &screen);
}

TEST_F(RenderSystemTest, GreyOutDimsEverythingButTheKeptLayers)
{
    AddCamera({0, 0, -5}, {0.2f, 0.6f, 1, 1});
    auto quad = std::make_shared<Mesh>(Shapes::Quad({1, 1}));
    AddRenderer(quad, Unlit({1, 0.5f, 0, 1}), {-0.8f, 0, 0}, 0);
    AddRenderer(quad, Unlit({1, 0.5f, 0, 1}), {0.8f, 0, 0}, 6);
    // A layer-0 quad in front of part of the kept one still hides it.
    AddRenderer(std::make_shared<Mesh>(Shapes::Quad({0.4f, 0.4f})), Unlit({0, 1, 0, 1}), {0.8f, 0.3f, -1}, 0);
    const glm::ivec2 plain = glm::ivec2(Camera::Main()->WorldToScreenPoint({-0.8f, 0, 0}));
    const glm::ivec2 kept = glm::ivec2(Camera::Main()->WorldToScreenPoint({0.8f, -0.3f, 0}));
    const glm::ivec2 front = glm::ivec2(Camera::Main()->WorldToScreenPoint({0.8f, 0.3f, -1}));

    GreyOut& grey = World::I().CreateObject("GreyOut").AddComponent<GreyOut>();
    grey.KeepLayers = 1u << 6;
    Draw();
    const glm::ivec4 colour(255, 128, 0, 255);
    EXPECT_EQ(Pixel(plain.x, plain.y), colour) << "strength 0 changes nothing";

    grey.Strength = 1;
    Draw();
    const glm::ivec4 dimmed = Pixel(plain.x, plain.y);
    EXPECT_LT(Brightness(dimmed), Brightness(colour) * 3 / 5);
    EXPECT_LT(dimmed.r - dimmed.b, 40) << "desaturated";
    EXPECT_EQ(Pixel(kept.x, kept.y), colour);
    EXPECT_LT(Pixel(front.x, front.y).g, 150) << "what stands in front is greyed, not the kept quad";
    EXPECT_LT(Brightness(Pixel(1, 1)), Brightness(glm::ivec4(51, 153, 255, 0)) / 2);

    // With a mark in the UI, the UI before the mark is greyed too and the UI after it is not.
    UiDrawList list;
    list.AddQuad(nullptr, {}, {0, 0}, {10, 10}, {0, 0}, {1, 1}, {255, 255, 255, 255});
    list.Commands.push_back({nullptr, {}, true, static_cast<uint32_t>(list.Indices.size()), 0});
    list.AddQuad(nullptr, {}, {0, 20}, {10, 30}, {0, 0}, {1, 1}, {255, 255, 255, 255});
    Draw(list);
    EXPECT_LT(Brightness(Pixel(5, 5)), 400);
    EXPECT_EQ(Pixel(5, 25), glm::ivec4(255));
    EXPECT_EQ(Pixel(kept.x, kept.y), colour);

    // The tutorial's way: the main camera leaves the kept layer out, a focus camera over it draws only that layer.
    Camera::Main()->CullingMask = ~(1u << 6);
    Camera& focus = AddCamera({0, 0, -5}, {0, 0, 0, 1}, "Focus");
    focus.Depth = 1;
    focus.Clear = ClearMode::Nothing;
    focus.CullingMask = 1u << 6;
    Draw();
    EXPECT_EQ(Pixel(kept.x, kept.y), colour);
    EXPECT_LT(Pixel(front.x, front.y).g, 150);
    EXPECT_LT(Brightness(Pixel(plain.x, plain.y)), Brightness(colour) * 3 / 5);
}

TEST_F(RenderSystemTest, UiDrawsTexturedClippedQuadsInOrderWithBlending)
{
    AddCamera({0, 0, -5}, {0, 0, 0, 1});
    // Red, green / blue, half-transparent white; sampled without filtering.
    const uint8_t pixels[16] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 128};
    auto texture = Texture::FromPixels(2, 2, pixels, false);
    UiDrawList list;
    list.AddQuad(texture, {}, {0, 0}, {40, 40}, {0, 0}, {1, 1}, {255, 255, 255, 255});
    // Clipped to its left half.
    const UiClip clip{{50, 0}, {70, 40}, true};
    list.AddQuad(nullptr, clip, {50, 0}, {90, 40}, {0, 0}, {1, 1}, {255, 255, 0, 255});
    // Half-transparent grey over the yellow, a later command.
    list.AddQuad(nullptr, {}, {50, 20}, {90, 40}, {0, 0}, {1, 1}, {0, 0, 0, 128});
    ASSERT_EQ(list.Commands.size(), 3u);
    Draw(list);

    EXPECT_EQ(Pixel(10, 10), glm::ivec4(255, 0, 0, 255));
    EXPECT_EQ(Pixel(30, 10), glm::ivec4(0, 255, 0, 255));
    EXPECT_EQ(Pixel(10, 30), glm::ivec4(0, 0, 255, 255));
    EXPECT_NEAR(Pixel(30, 30).r, 128, 2);
    EXPECT_EQ(Pixel(60, 10), glm::ivec4(255, 255, 0, 255));
    EXPECT_EQ(Pixel(80, 10), glm::ivec4(0, 0, 0, 255)) << "outside the clip";
    EXPECT_NEAR(Pixel(60, 30).r, 127, 2);
    EXPECT_NEAR(Pixel(80, 30).r, 0, 1);
    EXPECT_EQ(RenderSystem::DrawCalls(), 3);
}

TEST_F(RenderSystemTest, ContactShadowsAndParticlesDrawOverTheSurfaces)
{
    Camera& camera = AddCamera({0, 5, -0.01f}, {0, 0, 0, 1});
    camera.GetTransform().LookAt({0, 0, 0});
    AddRenderer(std::make_shared<Mesh>(Shapes::Plane({10, 10})), Unlit({1, 1, 1, 1}), {0, 0, 0});
    SceneObject& spot = World::I().CreateObject("Shadow");
    spot.GetTransform().SetPosition({-0.8f, 0, 0});
    ContactShadow& shadow = spot.AddComponent<ContactShadow>();
    shadow.Strength = 0.6f;
    shadow.Color = {0, 0, 0};

    SceneObject& sparks = World::I().CreateObject("Sparks");
    ParticleRenderer& particles = sparks.AddComponent<ParticleRenderer>();
    // A source replaces the sprites each frame: the stale one below is never drawn.
    particles.Sprites.push_back({{-0.8f, 0, 0}, {3, 3}, {0, 0, 1, 1}, {0, 0, 0}});
    particles.Source = [](std::vector<ParticleSprite>& out) {
        out.push_back({{0.8f, 0.2f, 0}, {0.6f, 0.6f}, {1, 0, 0, 1}, {0, 0, 45}});
    };
    Draw();

    const glm::ivec2 under = glm::ivec2(camera.WorldToScreenPoint({-0.8f, 0, 0}));
    const glm::ivec2 edge = glm::ivec2(camera.WorldToScreenPoint({-0.8f + 0.45f, 0, 0}));
    const glm::ivec2 spark = glm::ivec2(camera.WorldToScreenPoint({0.8f, 0.2f, 0}));
    EXPECT_NEAR(Pixel(under.x, under.y).r, 255 * 0.4, 8);
    EXPECT_GT(Pixel(edge.x, edge.y).r, Pixel(under.x, under.y).r + 40) << "soft toward the rim";
    EXPECT_EQ(Pixel(2, 2), glm::ivec4(255)) << "no shadow far away";
    EXPECT_GT(Pixel(spark.x, spark.y).r, 240);
    EXPECT_LT(Pixel(spark.x, spark.y).g, 20);
    EXPECT_EQ(RenderSystem::DrawCalls(), 3);
}
