// A polyline drawn as a flat ribbon `Width` units wide in its object's XY plane, facing -z (towards a camera
// that looks along +z). It draws through the MeshRenderer of its object, whose mesh it makes and owns.
#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/Component.h"

namespace engine
{

class Material;
class Mesh;

class LineRenderer : public Component
{
public:
    // Units across; takes effect at the next SetPositions.
    float Width = 0.1f;

    int PositionCount() const { return static_cast<int>(_positions.size()); }
    // The point at `index`; throws std::out_of_range outside [0, PositionCount()).
    glm::vec3 GetPosition(int index) const;
    const std::vector<glm::vec3>& Positions() const { return _positions; }
    // Local points in order; rebuilds the ribbon, one quad a segment. `material` is what the ribbon is drawn
    // with (null: drawn by no one, as a MeshRenderer without one).
    void SetPositions(std::vector<glm::vec3> positions, std::shared_ptr<engine::Material> material = nullptr);

private:
    std::vector<glm::vec3> _positions;
    std::shared_ptr<Mesh> _mesh;
};

} // namespace engine
