// A view of the scene: where it looks from (its object's transform, looking along +z with +y up), how it
// projects, which layers it draws and where to (the screen or a render texture).
//
// Cameras draw in order of Depth, lowest first; those with a render texture draw before every screen camera.
// Screen points are pixels of the camera's target with the origin top left; viewport points run 0 to 1 across
// the camera's rectangle with the origin bottom left. The z of a screen or viewport point is the distance in
// front of the camera along its forward axis.
#pragma once

#include <cstdint>
#include <memory>

#include <glm/glm.hpp>

#include "engine/render/Ray.h"
#include "engine/scene/Component.h"

namespace engine
{

class RenderTexture;

enum class ClearMode
{
    // Colour and depth.
    Color,
    // Depth only: draws over what cameras before it drew.
    Depth,
    // Neither: shares depth with the cameras before it.
    Nothing,
};

class Camera : public Component
{
public:
    bool Orthographic = false;
    // Vertical, in degrees (perspective).
    float FieldOfView = 60;
    // Half the height of the view in world units (orthographic).
    float OrthographicSize = 5;
    float NearClip = 0.3f;
    float FarClip = 1000;
    ClearMode Clear = ClearMode::Color;
    // Straight colour; a render texture cleared with alpha 0 stays see-through around what is drawn.
    glm::vec4 Background{0.19f, 0.3f, 0.47f, 1};
    float Depth = 0;
    // Bit n draws the objects on layer n.
    uint32_t CullingMask = 0xFFFFFFFFu;
    // The part of the target drawn into: x, y, width, height from 0 to 1, origin bottom left.
    glm::vec4 Viewport{0, 0, 1, 1};
    // Null draws to the screen.
    std::shared_ptr<RenderTexture> Target;
    // How many times the renderer has drawn this camera; a picture made once can tell when it is done.
    int DrawnCount = 0;

    // The enabled camera that draws to the screen with the lowest depth, or null.
    static Camera* Main();

    // The size of the target in pixels (the screen's, or the render texture's) and of the camera's rectangle in it.
    glm::ivec2 TargetSize() const;
    glm::vec2 PixelSize() const;
    float Aspect() const;

    glm::mat4 ViewMatrix() const;
    glm::mat4 ProjectionMatrix() const;

    // From the near plane through the screen point.
    Ray ScreenPointToRay(glm::vec2 screen) const;
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
    glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
    glm::vec3 ViewportToWorldPoint(const glm::vec3& viewport) const;
};

} // namespace engine
