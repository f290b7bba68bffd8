/*
 * Turns a list of points into a ribbon mesh and hands it to the MeshRenderer on the same object,
 * adding one if there is none. Each SetPositions call refills the same mesh, so the renderer's
 * pointer stays good while the content changes.
 */
#include "engine/render/LineRenderer.h"

#include <stdexcept>
#include <string>

#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

namespace engine
{

glm::vec3 LineRenderer::GetPosition(int index) const
{
    if (index < 0 || index >= PositionCount())
    {
        throw std::out_of_range("LineRenderer: no position " + std::to_string(index));
    }
    return _positions[static_cast<size_t>(index)];
}

void LineRenderer::SetPositions(std::vector<glm::vec3> positions, std::shared_ptr<engine::Material> material)
{
    _positions = std::move(positions);
    if (!_mesh)
    {
        _mesh = std::make_shared<Mesh>();
    }
    Mesh& mesh = *_mesh;
    mesh.Positions.clear();
    mesh.Normals.clear();
    mesh.Indices.clear();
    const float half = Width / 2;
    // Written as i + 1 so that an empty list does not wrap below zero; fewer than two points leave
    // an empty mesh.
    for (size_t i = 0; i + 1 < _positions.size(); ++i)
    {
        const glm::vec3 from = _positions[i];
        const glm::vec3 to = _positions[i + 1];
        const glm::vec2 along(to.x - from.x, to.y - from.y);
        // A segment without length in XY has no side direction to normalize, even if its ends
        // differ in z.
        if (glm::dot(along, along) == 0)
        {
            continue;
        }
        const glm::vec2 side = glm::normalize(glm::vec2(-along.y, along.x)) * half;
        // From (0, 0) to (2, 0) with Width 0.1 the corners lie at y -0.05 and 0.05.
        const glm::vec3 offset(side, 0);
        const auto first = static_cast<uint32_t>(mesh.Positions.size());
        mesh.Positions.insert(mesh.Positions.end(), {from - offset, from + offset, to - offset, to + offset});
        mesh.Normals.insert(mesh.Normals.end(), 4, glm::vec3(0, 0, -1));
        // Clockwise from -z, so the quad faces the camera.
        mesh.Indices.insert(mesh.Indices.end(), {first, first + 1, first + 2, first + 1, first + 3, first + 2});
    }
    mesh.Changed();
    MeshRenderer* renderer = Object().GetComponent<MeshRenderer>();
    if (!renderer)
    {
        renderer = &Object().AddComponent<MeshRenderer>();
    }
    renderer->Mesh = _mesh;
    renderer->Material = std::move(material);
}

} // namespace engine
