/*
 * One call creates a camera, a light and a slab in the caller's world, with the camera's opening
 * angle fitted to the current screen once, at the time of the call.
 */
#include "content/Showcase.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "content/Backdrop.h"
#include "content/Theme.h"
#include "engine/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shapes.h"
#include "engine/ui/Visual.h"

namespace content
{

engine::SceneObject& MakeShowcase(engine::World& world, float fieldOfView, float lookAtY)
{
    engine::SceneObject& cameraObject = world.CreateObject("Main Camera");
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    // The field of view is the reference screen's; a narrower screen widens it so that the row still fits.
    const float aspect = static_cast<float>(std::max(engine::Screen::Width(), 1)) /
                         static_cast<float>(std::max(engine::Screen::Height(), 1));
    constexpr float kReferenceAspect = 640.0f / 1136.0f;
    // The angle cannot be scaled directly, since the visible width follows its tangent. A 1080 by
    // 2340 screen has an aspect of 0.46 against 0.56, so the tangent of the half angle grows 1.22
    // times and 30 degrees become about 36. A wider screen keeps the angle, as the factor does not
    // fall below 1.
    const float half = std::tan(glm::radians(fieldOfView) / 2) * std::max(kReferenceAspect / aspect, 1.0f);
    camera.FieldOfView = glm::degrees(2 * std::atan(half));
    camera.Background = engine::Rgb(Theme::SkyBottom);
    cameraObject.GetTransform().SetPosition({0, 5.5f, -19});
    cameraObject.GetTransform().LookAt({0, lookAtY, 0});
    MakeBackdrop(cameraObject, Theme::SkyTop, Theme::SkyBottom);

    engine::SceneObject& sun = world.CreateObject("Directional Light");
    sun.AddComponent<engine::Light>();
    sun.GetTransform().SetLocalEulerAngles(Theme::SunAngles);

    engine::SceneObject& slab = world.CreateObject("Slab");
    auto slabMaterial = std::make_shared<engine::Material>();
    slabMaterial->Color = engine::Rgb(Theme::CreamShade);
    slabMaterial->Gloss = 0.15f;
    slabMaterial->Rim = 0.05f;
    slab.AddComponent<engine::MeshRenderer>(
        std::make_shared<engine::Mesh>(engine::Shapes::RoundedBox({5.8f, 0.4f, 1.6f}, 0.18f)), slabMaterial);
    // Lowered by half the slab's height of 0.4, which brings its top to 0.
    slab.GetTransform().SetPosition({0, -0.2f, 0});
    return cameraObject;
}

} // namespace content
