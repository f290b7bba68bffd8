// How a surface is shaded: lit or unlit, opaque or see-through, with the gloss, rim and emission that make the
// pieces look like glossy sweets. Shared by every renderer that uses it; per-renderer changes go through
// MeshRenderer's overrides so that identical meshes still draw together.
#pragma once

#include <memory>

#include <glm/glm.hpp>

namespace engine
{

class Texture;

enum class Shading
{
    // Soft wrapped diffuse from the light, sky and ground ambient, a highlight and a rim.
    Lit,
    // Colour, vertex colour and texture only (backdrops, emblems, faces).
    Unlit,
};

enum class Blending
{
    Opaque,
    // Drawn after every opaque surface, back to front, without writing depth.
    Transparent,
    // Adds light (sparkles, glows); drawn with the transparent ones.
    Additive,
};

class Material
{
public:
    Shading Shade = Shading::Lit;
    Blending Blend = Blending::Opaque;
    // Straight (not premultiplied) colour; alpha matters when transparent.
    glm::vec4 Color{1};
    // Multiplies the colour; uvs come from the mesh. Null for none.
    std::shared_ptr<Texture> Map;
    // Strength of the specular highlight, 0 (matte) to 1 (wet).
    float Gloss = 0.6f;
    // Size of the highlight, 0 (pin point) to 1 (broad sheen).
    float HighlightSize = 0.3f;
    // Tints the highlight with the colour and darkens the diffuse, 0 to 1.
    float Metallic = 0;
    // Light wrapped around the terminator, 0 (hard) to 1 (very soft).
    float Softness = 0.5f;
    // A bright edge where the surface turns away from the camera; strength 0 switches it off.
    glm::vec3 RimColor{1};
    float Rim = 0.25f;
    // Added after lighting, unaffected by it.
    glm::vec3 Emission{0};
    // Draws both faces (flat cloth, leaves, confetti-like cards).
    bool DoubleSided = false;
    // Among surfaces of the same blending, higher draws later (decals over what they lie on).
    int Order = 0;
};

} // namespace engine
