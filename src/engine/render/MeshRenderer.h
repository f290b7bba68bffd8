// Draws a mesh with a material at its object's transform, on its object's layer.
//
// Renderers that share mesh and material draw together in one call whatever their overrides, so set the
// per-piece colour here rather than making a material per colour.
#pragma once

#include <memory>
#include <optional>

#include <glm/glm.hpp>

#include "engine/scene/Component.h"

namespace engine
{

class Mesh;
class Material;

// Values that replace the material's for one renderer; empty ones keep the material's.
struct MaterialOverrides
{
    std::optional<glm::vec4> Color;
    std::optional<glm::vec3> Emission;
    std::optional<float> Gloss;
    std::optional<float> Metallic;
    std::optional<float> Rim;
};

class MeshRenderer : public Component
{
public:
    MeshRenderer() = default;
    MeshRenderer(std::shared_ptr<engine::Mesh> mesh, std::shared_ptr<engine::Material> material)
        : Mesh(std::move(mesh))
        , Material(std::move(material))
    {
    }

    // Either may be null, and then nothing is drawn.
    std::shared_ptr<engine::Mesh> Mesh;
    std::shared_ptr<engine::Material> Material;
    MaterialOverrides Overrides;

    // The colour as drawn: the override, else the material's.
    glm::vec4 Color() const;
    void SetColor(glm::vec4 color) { Overrides.Color = color; }
};

} // namespace engine
