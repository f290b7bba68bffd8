// The renderer's GLSL ES 3.00 programs and how they are built; nothing outside render/ uses them.
#pragma once

#include <string>
#include <string_view>

namespace engine::Shaders
{

// Vertex attributes of meshes (0-3) and of the per-instance data that follows them (4 on).
enum Attribute : unsigned
{
    Position = 0,
    Normal = 1,
    Uv = 2,
    Color = 3,
    Instance = 4,
};

// Lit or unlit surfaces; the defines LIT, TEXTURED and HIGHLIGHT (a lit one with gloss) pick the variant.
extern const char* const SurfaceVertex;
extern const char* const SurfaceFragment;
// Contact shadows.
extern const char* const BlobVertex;
extern const char* const BlobFragment;
// Particles; TEXTURED switches from a drawn dot to the texture.
extern const char* const ParticleVertex;
extern const char* const ParticleFragment;
// The UI's triangles in screen pixels.
extern const char* const UiVertex;
extern const char* const UiFragment;
// A full-screen copy of a picture, greyed out by a strength.
extern const char* const CompositeVertex;
extern const char* const CompositeFragment;

// Compiles and links; 0 with `error` set on failure. `defines` are lines such as "#define LIT 1\n".
unsigned Build(const char* vertex, const char* fragment, std::string_view defines, std::string& error);

} // namespace engine::Shaders
