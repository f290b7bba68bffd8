/*
 * Picks the main camera and converts points between world, viewport and screen space. World to
 * viewport goes through the projection and view matrices; the way back inverts their product and
 * walks along a line to the asked depth. The screen functions wrap the viewport ones, adding the
 * camera's rectangle, the target's size and the flip from y up to y down. Nothing is cached, so a
 * change to the transform, the clip planes or the target counts at the next call.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace engine
{

Camera* Camera::Main()
{
    Camera* main = nullptr;
    World::I().ForEachActiveComponent(
        [&](Component& component)
        {
            auto* camera = As<Camera>(component);
            // The comparison is strict, so of two cameras with equal depth the one visited first
            // stays.
            if (camera && !camera->Target && (!main || camera->Depth < main->Depth))
            {
                main = camera;
            }
        });
    return main;
}

glm::ivec2 Camera::TargetSize() const
{
    if (Target)
    {
        return {Target->Width(), Target->Height()};
    }
    return RenderSystem::ScreenSize();
}

glm::vec2 Camera::PixelSize() const
{
    // Viewport z and w are fractions of the target: a width of 0.5 on a 1920 by 1080 target gives
    // 960 by 1080 with full height.
    return glm::vec2(TargetSize()) * glm::vec2(Viewport.z, Viewport.w);
}

float Camera::Aspect() const
{
    const glm::vec2 size = PixelSize();
    // A rectangle without height gives 1 rather than a division by zero.
    return size.y > 0 ? size.x / size.y : 1.0f;
}

glm::mat4 Camera::ViewMatrix() const
{
    // The camera's own space has +z forward; OpenGL's eye space looks down -z, so z flips on the way.
    const glm::mat4 toCamera = GetTransform().WorldToLocal();
    return glm::scale(glm::mat4(1), glm::vec3(1, 1, -1)) * toCamera;
}

glm::mat4 Camera::ProjectionMatrix() const
{
    const float aspect = Aspect();
    // The near plane stays above zero and the far plane beyond it, because the projection divides
    // by their difference and, in perspective, needs a positive near distance.
    const float nearClip = std::max(NearClip, 1e-4f);
    const float farClip = std::max(FarClip, nearClip + 1e-3f);
    if (Orthographic)
    {
        return glm::ortho(-OrthographicSize * aspect, OrthographicSize * aspect, -OrthographicSize, OrthographicSize,
                          nearClip, farClip);
    }
    return glm::perspective(glm::radians(std::clamp(FieldOfView, 1e-3f, 179.9f)), aspect, nearClip, farClip);
}

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const
{
    const glm::vec4 clip = ProjectionMatrix() * ViewMatrix() * glm::vec4(world, 1);
    // In perspective w is the distance in front of the camera, so a point in the camera's own
    // plane would divide by zero; it stays undivided.
    const glm::vec3 ndc = std::abs(clip.w) > 1e-12f ? glm::vec3(clip) / clip.w : glm::vec3(clip);
    const Transform& transform = GetTransform();
    // Measured in world units along the forward axis, not taken from the depth buffer range, so
    // ViewportToWorldPoint can take it back. It is negative behind the camera.
    const float depth = glm::dot(world - transform.Position(), transform.Forward());
    return {(ndc.x + 1) / 2, (ndc.y + 1) / 2, depth};
}

glm::vec3 Camera::ViewportToWorldPoint(const glm::vec3& viewport) const
{
    const glm::mat4 inverse = glm::inverse(ProjectionMatrix() * ViewMatrix());
    const glm::vec2 ndc(viewport.x * 2 - 1, viewport.y * 2 - 1);
    glm::vec4 nearPoint = inverse * glm::vec4(ndc, -1, 1);
    glm::vec4 farPoint = inverse * glm::vec4(ndc, 1, 1);
    const glm::vec3 a = glm::vec3(nearPoint) / nearPoint.w;
    const glm::vec3 b = glm::vec3(farPoint) / farPoint.w;
    // Walk the line through the point to the asked distance in front of the camera.
    const Transform& transform = GetTransform();
    const glm::vec3 forward = transform.Forward();
    const glm::vec3 direction = b - a;
    const float along = glm::dot(direction, forward);
    const float from = glm::dot(a - transform.Position(), forward);
    // With near 0.3, far 1000 and an asked depth of 10, t is (10 - 0.3) / 999.7, about 0.0097.
    const float t = std::abs(along) > 1e-12f ? (viewport.z - from) / along : 0.0f;
    return a + direction * t;
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const
{
    const glm::vec3 viewport = WorldToViewportPoint(world);
    const glm::vec2 target(TargetSize());
    const float x = (Viewport.x + viewport.x * Viewport.z) * target.x;
    const float y = (Viewport.y + viewport.y * Viewport.w) * target.y;
    // Viewport y 0.75 on a full 1080 pixel high target is 810 from the bottom, so 270 from the
    // top.
    return {x, target.y - y, viewport.z};
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const
{
    const glm::vec2 target(TargetSize());
    // The floor keeps the divisions below finite when the rectangle or the target is empty.
    const glm::vec2 size = glm::max(glm::vec2(Viewport.z, Viewport.w) * target, glm::vec2(1e-6f));
    const float x = (screen.x - Viewport.x * target.x) / size.x;
    const float y = (target.y - screen.y - Viewport.y * target.y) / size.y;
    return ViewportToWorldPoint({x, y, screen.z});
}

Ray Camera::ScreenPointToRay(glm::vec2 screen) const
{
    const glm::vec3 nearPoint = ScreenToWorldPoint({screen, std::max(NearClip, 1e-4f)});
    // A second point one unit deeper gives the direction in both projections: rays fan out in
    // perspective and run parallel in orthographic.
    const glm::vec3 farPoint = ScreenToWorldPoint({screen, std::max(NearClip, 1e-4f) + 1});
    return {nearPoint, glm::normalize(farPoint - nearPoint)};
}

} // namespace engine
