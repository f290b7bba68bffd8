// Triangles with per-vertex attributes, kept on the CPU for building and on the GPU for drawing.
//
// Fill the arrays, then call Changed(): the GPU copy is made again before the next draw. Normals, uvs and
// colours are optional (empty) or one per position; a missing colour reads as white. A triangle (a, b, c) faces
// where cross(b - a, c - a) points, which in the engine's left-handed world (x right, y up, z forward) means
// clockwise seen from its front.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Digest.h"

namespace engine
{

class Mesh
{
public:
    Mesh() = default;
    // Copies and moves take the arrays and bounds; the GPU copy stays with the source and is made again here.
    Mesh(const Mesh& other);
    Mesh(Mesh&& other) noexcept;
    Mesh& operator=(const Mesh& other);
    Mesh& operator=(Mesh&& other) noexcept;
    ~Mesh();

    std::vector<glm::vec3> Positions;
    std::vector<glm::vec3> Normals;
    std::vector<glm::vec2> Uvs;
    std::vector<glm::vec4> Colors;
    std::vector<uint32_t> Indices;

    int VertexCount() const { return static_cast<int>(Positions.size()); }
    int TriangleCount() const { return static_cast<int>(Indices.size() / 3); }

    // Call after editing the arrays; also recomputes the bounds.
    void Changed();
    // Local bounds, valid after Changed().
    const glm::vec3& BoundsMin() const { return _boundsMin; }
    const glm::vec3& BoundsMax() const { return _boundsMax; }

    // Adds another mesh's triangles, moved by `transform`; attributes this mesh lacks stay absent only when both
    // lack them. Several parts drawn as one mesh cost one draw call.
    void Append(const Mesh& other, const glm::mat4& transform = glm::mat4(1), glm::vec4 color = glm::vec4(1));
    // Sets every vertex colour.
    void Paint(glm::vec4 color);
    // Recomputes normals so that faces meeting at less than `smoothingAngle` degrees share a smooth normal and
    // sharper edges stay hard; vertices on hard edges are split. 180 smooths everything, 0 gives flat faces.
    void RecalculateNormals(float smoothingAngle);

    // Binds the vertex array for drawing, uploading first when the arrays changed; needs a current context.
    void Bind();
    // The GPU copy is dropped (and made again on the next Bind).
    void ReleaseGpu();
    // Changes whenever the arrays are declared changed (Changed, Paint, Append...); no two meshes share one, so a
    // frame can tell a mesh drawn before from one edited since (see Digest).
    uint64_t Version() const { return _version; }

private:
    unsigned _vertexArray = 0;
    unsigned _vertexBuffer = 0;
    unsigned _indexBuffer = 0;
    // The drawing context the GPU copy was made in (RenderSystem::ContextGeneration); another context's names
    // mean nothing here, so the copy is made again.
    unsigned _generation = 0;
    bool _uploaded = false;
    uint64_t _version = Digest::NewVersion();
    glm::vec3 _boundsMin{0};
    glm::vec3 _boundsMax{0};
};

} // namespace engine
