// A headless surface with the renderer on it and an empty scene to build in, for the render tests.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Shapes.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "platform/Window.h"
#include "support/Step.h"

namespace render_testing
{

// Tests build objects after SetUp, call Draw, then read Pixel. A derived fixture that needs
// another size overrides SetUp and calls Open itself.
class RenderHarness : public ::testing::Test
{
protected:
    // The variable is set before the window opens so that the GL library can see it, and the final
    // 0 keeps a value already in the environment. A failed ASSERT returns from here with Width and
    // Height still 0, and gtest then skips the test body.
    void Open(int width, int height)
    {
        // No display and no GPU: Mesa's software rasteriser, as on CI.
        setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
        platform::WindowSettings settings;
        settings.Width = width;
        settings.Height = height;
        settings.Headless = true;
        std::string error;
        _window = platform::Window::Open(settings, error);
        ASSERT_TRUE(_window) << error;
        ASSERT_TRUE(engine::RenderSystem::Initialise(width, height, _window->FrameBuffer(), error)) << error;
        engine::World::I().RegisterScene("RenderTest", [](engine::Scene&) {});
        engine::World::I().LoadScene("RenderTest");
        // Steps once after asking for the scene, before any test creates objects in it.
        testing_support::Step();
        Width = width;
        Height = height;
    }

    void SetUp() override { Open(96, 96); }

    void TearDown() override
    {
        // The renderer was set up on the window's frame buffer, so the engine shuts down while the
        // window still exists.
        engine::Engine::Shutdown();
        _window.reset();
    }

    // Draws a frame (the scene, then the list) and keeps its pixels.
    void Draw(const engine::UiDrawList& list = {})
    {
        engine::RenderSystem::DrawScene();
        engine::RenderSystem::DrawUi(list);
        // Replaces the previous frame, so a value to be compared across frames must be copied out
        // before the next Draw.
        Pixels = engine::RenderSystem::ReadPixels();
    }

    // Origin top left.
    glm::ivec4 Pixel(int x, int y) const
    {
        // Rows run from the top with 4 bytes a pixel: at width 96, (2, 1) starts at (96 + 2) * 4 =
        // 392. Nothing checks the range, so x and y must lie inside the surface and Draw must have
        // run.
        const size_t i = (static_cast<size_t>(y) * Width + x) * 4;
        return {Pixels[i], Pixels[i + 1], Pixels[i + 2], Pixels[i + 3]};
    }

    // From 0 to 765; alpha is left out.
    static int Brightness(glm::ivec4 p) { return p.r + p.g + p.b; }

    // A camera at `position` looking at the origin, clearing to `background`.
    engine::Camera& AddCamera(glm::vec3 position, glm::vec4 background = {0, 0, 0, 1}, const char* name = "Camera")
    {
        engine::SceneObject& object = engine::World::I().CreateObject(name);
        object.GetTransform().SetPosition(position);
        // Comes after the position, since the direction is worked out from it.
        object.GetTransform().LookAt(glm::vec3(0));
        engine::Camera& camera = object.AddComponent<engine::Camera>();
        camera.Background = background;
        camera.FieldOfView = 40;
        return camera;
    }

    static std::shared_ptr<engine::Material> Unlit(glm::vec4 color = glm::vec4(1),
                                                   engine::Blending blend = engine::Blending::Opaque)
    {
        // Each call makes a new material, and renderers with different materials are not drawn in
        // one call, so tests that count calls share one.
        auto material = std::make_shared<engine::Material>();
        material->Shade = engine::Shading::Unlit;
        material->Blend = blend;
        material->Color = color;
        return material;
    }

    engine::MeshRenderer& AddRenderer(std::shared_ptr<engine::Mesh> mesh, std::shared_ptr<engine::Material> material,
                                      glm::vec3 position, int layer = 0, const char* name = "Shape")
    {
        engine::SceneObject& object = engine::World::I().CreateObject(name);
        object.GetTransform().SetPosition(position);
        object.SetLayer(layer);
        return object.AddComponent<engine::MeshRenderer>(std::move(mesh), std::move(material));
    }

    int Width = 0;
    int Height = 0;
    std::vector<uint8_t> Pixels;

private:
    std::unique_ptr<platform::Window> _window;
};

} // namespace render_testing
