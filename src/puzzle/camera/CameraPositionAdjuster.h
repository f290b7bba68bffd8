// The search that fits a camera to a set of world points: a bisection over the field of view, or over the
// distance along the camera's view, that leaves the camera at the last value it tested.
#pragma once

#include <vector>

#include <glm/glm.hpp>

namespace engine
{
class Camera;
} // namespace engine

namespace puzzle
{

enum class CameraPositionAdjustMode
{
    FOV = 1,
    Distance = 2,
};

class CameraPositionAdjuster
{
public:
    // `viewport` is x min, y min, x max, y max in viewport units (0 to 1, origin bottom left).
    CameraPositionAdjuster(glm::vec4 viewport, std::vector<glm::vec3> includePositions, CameraPositionAdjustMode mode);

    // FOV: about the smallest field of view that shows every point (15 tests between 1 and 179 degrees).
    // Distance: about the nearest place along the view that shows them (18 tests within 1000 units either way).
    // The result can lie up to 0.01 on the wrong side of the boundary.
    void AdjustCameraPosition(engine::Camera& camera) const;
    // In front of the camera (or level with it) and inside the viewport rectangle, edges included.
    bool IsVisible(const engine::Camera& camera, const glm::vec3& point) const;
    bool AllVisible(const engine::Camera& camera) const;

private:
    glm::vec4 _viewport;
    std::vector<glm::vec3> _includePositions;
    CameraPositionAdjustMode _mode;
};

} // namespace puzzle
