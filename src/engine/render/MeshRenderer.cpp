/*
 * Resolves a renderer's colour: its override first, then the material's, then plain white.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/Material.h"

namespace engine
{

glm::vec4 MeshRenderer::Color() const
{
    if (Overrides.Color)
    {
        return *Overrides.Color;
    }
    return Material ? Material->Color : glm::vec4(1);
}

} // namespace engine
