/*
 * Searches by bisection for the closest distance or narrowest field of view at which the given
 * points stay inside a viewport rectangle. Each probe is written to the camera itself, because
 * AllVisible and IsVisible judge the points through its current state.
 */
#include "puzzle/camera/CameraPositionAdjuster.h"

#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

namespace puzzle
{

CameraPositionAdjuster::CameraPositionAdjuster(glm::vec4 viewport, std::vector<glm::vec3> includePositions,
                                               CameraPositionAdjustMode mode)
    : _viewport(viewport)
    , _includePositions(std::move(includePositions))
    , _mode(mode)
{
}

bool CameraPositionAdjuster::IsVisible(const engine::Camera& camera, const glm::vec3& point) const
{
    const glm::vec3 local = camera.GetTransform().InverseTransformPoint(point);
    // Points behind the camera are rejected before projecting, as their projection could still
    // land inside the rectangle.
    if (local.z < 0)
    {
        return false;
    }
    const glm::vec3 viewport = camera.WorldToViewportPoint(point);
    return viewport.x >= _viewport.x && viewport.x <= _viewport.z && viewport.y >= _viewport.y &&
           viewport.y <= _viewport.w;
}

// True for an empty list of points, so the search then runs to its tightest limit.
bool CameraPositionAdjuster::AllVisible(const engine::Camera& camera) const
{
    for (const glm::vec3& point : _includePositions)
    {
        if (!IsVisible(camera, point))
        {
            return false;
        }
    }
    return true;
}

void CameraPositionAdjuster::AdjustCameraPosition(engine::Camera& camera) const
{
    if (_mode == CameraPositionAdjustMode::Distance)
    {
        engine::Transform& transform = camera.GetTransform();
        const glm::vec3 start = transform.Position();
        const glm::vec3 forward = transform.Forward();
        float lower = -1000;
        float upper = 1000;
        while (upper - lower > 0.01f)
        {
            // Positive distances move forward. The first probe is 0, the starting position; if all
            // points are visible there, the next is 500, otherwise -500. Halving the range of 2000
            // down to 0.01 takes 18 probes.
            const float distance = (lower + upper) / 2;
            transform.SetPosition(start + forward * distance);
            if (AllVisible(camera))
            {
                lower = distance;
            }
            else
            {
                upper = distance;
            }
        }
        return;
    }
    float lower = 1;
    float upper = 179;
    float current = 90;
    // Here visible means the angle can shrink, so it lowers the upper bound: after 90 comes 45.5,
    // or 134.5 if a point was outside. The range of 178 is narrow enough after 15 probes.
    while (true)
    {
        camera.FieldOfView = current;
        if (AllVisible(camera))
        {
            upper = current;
        }
        else
        {
            lower = current;
        }
        if (upper - lower <= 0.01f)
        {
            break;
        }
        current = (lower + upper) / 2;
    }
}

} // namespace puzzle
