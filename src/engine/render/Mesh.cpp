/*
 * Holds a triangle mesh as arrays in memory and copies it into GL buffers when it is bound. Edits
 * touch only the arrays, unset _uploaded and take a new version; the next Bind packs the arrays
 * into interleaved vertices and uploads them. Code that writes to the arrays directly has to call
 * Changed afterwards, or Bind goes on using the old buffers. The buffers belong to one context
 * generation and never pass from one mesh to another, by copy or by move.
 */
#include "engine/render/Mesh.h"

#include <cmath>
#include <map>
#include <unordered_map>
#include <utility>

#include <GLES3/gl3.h>

#include "engine/render/RenderSystem.h"

namespace engine
{
namespace
{

// The interleaved vertex as the GPU reads it.
struct GpuVertex
{
    glm::vec3 Position;
    glm::vec3 Normal;
    glm::vec2 Uv;
    glm::u8vec4 Color;
};

glm::u8vec4 ToBytes(const glm::vec4& color)
{
    // Clamping first keeps bright colours from wrapping round in a byte, and the added half rounds
    // to nearest: 0.5 becomes 128.
    return glm::u8vec4(glm::clamp(color, 0.0f, 1.0f) * 255.0f + 0.5f);
}

// Positions closer than this are one point when normals are smoothed (welds seams of uv-mapped shapes).
constexpr float WeldStep = 1e-5f;

// A position counted in whole WeldSteps, so that nearly equal floats can be compared exactly and
// used as a map key.
struct PointKey
{
    int64_t X, Y, Z;
    bool operator==(const PointKey&) const = default;
};

struct PointKeyHash
{
    size_t operator()(const PointKey& key) const
    {
        // Different points may share a hash; the key's equality still tells them apart.
        return static_cast<size_t>(key.X * 73856093 ^ key.Y * 19349663 ^ key.Z * 83492791);
    }
};

PointKey KeyOf(const glm::vec3& point)
{
    // A coordinate of 0.5 becomes 50000 steps.
    return {std::llround(point.x / WeldStep), std::llround(point.y / WeldStep), std::llround(point.z / WeldStep)};
}

} // namespace

// The GL names are left out: both destructors would otherwise delete the same buffers.
Mesh::Mesh(const Mesh& other)
    : Positions(other.Positions)
    , Normals(other.Normals)
    , Uvs(other.Uvs)
    , Colors(other.Colors)
    , Indices(other.Indices)
    , _boundsMin(other._boundsMin)
    , _boundsMax(other._boundsMax)
{
}

// Takes the arrays but leaves the GL buffers with the other mesh, which still deletes them. As its
// arrays have been taken, the other mesh is marked for a new upload and gets a new version.
Mesh::Mesh(Mesh&& other) noexcept
    : Positions(std::move(other.Positions))
    , Normals(std::move(other.Normals))
    , Uvs(std::move(other.Uvs))
    , Colors(std::move(other.Colors))
    , Indices(std::move(other.Indices))
    , _boundsMin(other._boundsMin)
    , _boundsMax(other._boundsMax)
{
    other._uploaded = false;
    other._version = Digest::NewVersion();
}

// Keeps this mesh's own GL buffers and refills them at the next Bind. Both meshes change content,
// so both take a new version.
Mesh& Mesh::operator=(Mesh&& other) noexcept
{
    if (this != &other)
    {
        Positions = std::move(other.Positions);
        Normals = std::move(other.Normals);
        Uvs = std::move(other.Uvs);
        Colors = std::move(other.Colors);
        Indices = std::move(other.Indices);
        _boundsMin = other._boundsMin;
        _boundsMax = other._boundsMax;
        _uploaded = false;
        _version = Digest::NewVersion();
        other._uploaded = false;
        other._version = Digest::NewVersion();
    }
    return *this;
}

// As in the move, the existing GL buffers stay and are refilled; the other mesh is untouched and
// keeps its version.
Mesh& Mesh::operator=(const Mesh& other)
{
    if (this != &other)
    {
        Positions = other.Positions;
        Normals = other.Normals;
        Uvs = other.Uvs;
        Colors = other.Colors;
        Indices = other.Indices;
        _boundsMin = other._boundsMin;
        _boundsMax = other._boundsMax;
        _uploaded = false;
        _version = Digest::NewVersion();
    }
    return *this;
}

Mesh::~Mesh()
{
    ReleaseGpu();
}

// Marks the buffers as out of date, gives the content a new version so that a frame digest
// differs, and measures the bounds again from all positions.
void Mesh::Changed()
{
    _uploaded = false;
    _version = Digest::NewVersion();
    if (Positions.empty())
    {
        // Without positions there is no first point to start from, so the bounds shrink to the
        // origin.
        _boundsMin = _boundsMax = glm::vec3(0);
        return;
    }
    _boundsMin = _boundsMax = Positions.front();
    for (const glm::vec3& p : Positions)
    {
        _boundsMin = glm::min(_boundsMin, p);
        _boundsMax = glm::max(_boundsMax, p);
    }
}

void Mesh::Append(const Mesh& other, const glm::mat4& transform, glm::vec4 color)
{
    const size_t base = Positions.size();
    const size_t count = other.Positions.size();
    // An empty mesh counts as having every array, since there are no earlier vertices to fill in.
    const bool hadNormals = !Normals.empty() || base == 0;
    const bool hadUvs = !Uvs.empty() || base == 0;
    const bool hadColors = !Colors.empty() || base == 0;
    // The inverse transpose keeps normals perpendicular to their surface under uneven scale, where
    // the plain matrix would tilt them.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform)));

    // Fill in what one side lacks, so the arrays stay one entry per position.
    if (!other.Normals.empty() && !hadNormals)
    {
        Normals.resize(base, glm::vec3(0, 1, 0));
    }
    if (!other.Uvs.empty() && !hadUvs)
    {
        Uvs.resize(base, glm::vec2(0));
    }
    // White changes nothing, so it alone does not create a colour array.
    const bool paint = color != glm::vec4(1);
    if ((!other.Colors.empty() || paint) && !hadColors)
    {
        Colors.resize(base, glm::vec4(1));
    }

    for (size_t i = 0; i < count; ++i)
    {
        Positions.emplace_back(transform * glm::vec4(other.Positions[i], 1));
    }
    // By now the array is either in use or still empty on both sides; in the second case it stays
    // empty and Bind supplies the default.
    if (!Normals.empty() || !other.Normals.empty())
    {
        for (size_t i = 0; i < count; ++i)
        {
            Normals.push_back(other.Normals.empty() ? glm::vec3(0, 1, 0)
                                                    : glm::normalize(normalMatrix * other.Normals[i]));
        }
    }
    if (!Uvs.empty() || !other.Uvs.empty())
    {
        for (size_t i = 0; i < count; ++i)
        {
            Uvs.push_back(other.Uvs.empty() ? glm::vec2(0) : other.Uvs[i]);
        }
    }
    if (!Colors.empty() || !other.Colors.empty() || paint)
    {
        for (size_t i = 0; i < count; ++i)
        {
            Colors.push_back((other.Colors.empty() ? glm::vec4(1) : other.Colors[i]) * color);
        }
    }
    // A mirroring transform turns the triangles inside out; swapping two corners turns them back.
    const bool mirrored = glm::determinant(glm::mat3(transform)) < 0;
    for (size_t i = 0; i + 2 < other.Indices.size(); i += 3)
    {
        // Indices shift by the vertices already here: with base 4 the triangle 0, 1, 2 becomes 4,
        // 5, 6, or 4, 6, 5 when mirrored.
        const uint32_t a = static_cast<uint32_t>(base + other.Indices[i]);
        const uint32_t b = static_cast<uint32_t>(base + other.Indices[i + 1]);
        const uint32_t c = static_cast<uint32_t>(base + other.Indices[i + 2]);
        Indices.insert(Indices.end(), {a, mirrored ? c : b, mirrored ? b : c});
    }
    Changed();
}

void Mesh::Paint(glm::vec4 color)
{
    // Replaces any earlier colours. Positions do not move, so the bounds need no new measure and
    // Changed is not called.
    Colors.assign(Positions.size(), color);
    _uploaded = false;
    _version = Digest::NewVersion();
}

// Rebuilds the vertices so that edges sharper than the angle are split and gentler ones are
// smooth. A cube of 8 shared vertices becomes 24 at 30 degrees, as each corner gets three normals,
// and keeps 8 at 90. Vertices that no triangle uses are dropped.
void Mesh::RecalculateNormals(float smoothingAngle)
{
    const size_t triangles = Indices.size() / 3;
    if (triangles == 0)
    {
        return;
    }
    // Compared with the dot product of two face directions, so a smaller angle means a higher
    // threshold: 60 degrees gives about 0.4999. The small allowance keeps rounding from parting
    // faces that bend by exactly the angle.
    const float threshold = std::cos(glm::radians(glm::clamp(smoothingAngle, 0.0f, 180.0f))) - 1e-4f;

    // Face directions, and the angle of each corner: weighting by angle makes the result independent of how a
    // face was cut into triangles.
    std::vector<glm::vec3> faceUnits(triangles);
    std::vector<float> cornerAngles(triangles * 3);
    for (size_t t = 0; t < triangles; ++t)
    {
        const glm::vec3 p[3] = {Positions[Indices[t * 3]], Positions[Indices[t * 3 + 1]],
                                Positions[Indices[t * 3 + 2]]};
        const glm::vec3 face = glm::cross(p[1] - p[0], p[2] - p[0]);
        const float length = glm::length(face);
        // A triangle without area gets a zero direction and so adds nothing to any sum.
        faceUnits[t] = length > 0 ? face / length : glm::vec3(0);
        for (int k = 0; k < 3; ++k)
        {
            const glm::vec3 a = p[(k + 1) % 3] - p[k];
            const glm::vec3 b = p[(k + 2) % 3] - p[k];
            const float la = glm::length(a);
            const float lb = glm::length(b);
            // Rounding can push the cosine just past 1, where acos gives NaN. A square's corner
            // cut by the diagonal weighs 45 + 45 degrees, the same as an uncut corner's 90.
            cornerAngles[t * 3 + static_cast<size_t>(k)] =
                la > 0 && lb > 0 ? std::acos(glm::clamp(glm::dot(a, b) / (la * lb), -1.0f, 1.0f)) : 0.0f;
        }
    }

    // The corners (triangle * 3 + k) around each welded point.
    std::unordered_map<PointKey, std::vector<uint32_t>, PointKeyHash> cornersAt;
    cornersAt.reserve(Positions.size());
    for (size_t corner = 0; corner < triangles * 3; ++corner)
    {
        // Grouped by position, not by vertex index, so that vertices doubled along a uv seam still
        // smooth together.
        cornersAt[KeyOf(Positions[Indices[corner]])].push_back(static_cast<uint32_t>(corner));
    }

    // Each corner takes the faces at its point that bend less than the angle from its own face; corners of
    // the same vertex that end with the same normal share one vertex again.
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
    std::vector<glm::vec2> uvs;
    std::vector<glm::vec4> colors;
    std::vector<uint32_t> indices(Indices.size());
    std::map<std::tuple<uint32_t, int64_t, int64_t, int64_t>, uint32_t> made;
    for (size_t t = 0; t < triangles; ++t)
    {
        for (int k = 0; k < 3; ++k)
        {
            const uint32_t vertex = Indices[t * 3 + k];
            glm::vec3 sum(0);
            for (uint32_t other : cornersAt[KeyOf(Positions[vertex])])
            {
                const size_t face = other / 3;
                // Each face is compared with this corner's own face, not with its neighbour, so a
                // chain of gentle bends does not add up past the angle.
                if (glm::dot(faceUnits[t], faceUnits[face]) >= threshold)
                {
                    sum += faceUnits[face] * cornerAngles[other];
                }
            }
            const float length = glm::length(sum);
            // Faces that cancel out leave no direction, so the corner falls back to its own
            // face's.
            const glm::vec3 normal = length > 0 ? sum / length : faceUnits[t];
            // Normals are matched to a ten-thousandth, so 0.70711 counts as 7071. The old vertex
            // is part of the key, which keeps vertices with different uvs or colours apart.
            const auto key = std::make_tuple(vertex, std::llround(normal.x * 1e4f), std::llround(normal.y * 1e4f),
                                             std::llround(normal.z * 1e4f));
            auto found = made.find(key);
            if (found == made.end())
            {
                const uint32_t index = static_cast<uint32_t>(positions.size());
                positions.push_back(Positions[vertex]);
                normals.push_back(normal);
                if (!Uvs.empty())
                {
                    uvs.push_back(Uvs[vertex]);
                }
                if (!Colors.empty())
                {
                    colors.push_back(Colors[vertex]);
                }
                found = made.emplace(key, index).first;
            }
            indices[t * 3 + k] = found->second;
        }
    }
    // Replaced only now, because the loop above reads the old arrays up to its last corner.
    Positions = std::move(positions);
    Normals = std::move(normals);
    Uvs = std::move(uvs);
    Colors = std::move(colors);
    Indices = std::move(indices);
    Changed();
}

// Leaves this mesh's vertex array bound, ready to draw, creating and filling the buffers only when
// needed. It calls GL, so a context has to be current.
void Mesh::Bind()
{
    if (_vertexArray && _generation != RenderSystem::ContextGeneration())
    {
        // The names came from an earlier context and mean nothing in this one, so they are
        // forgotten without being deleted.
        _vertexArray = _vertexBuffer = _indexBuffer = 0;
        _uploaded = false;
    }
    if (!_vertexArray)
    {
        _generation = RenderSystem::ContextGeneration();
        glGenVertexArrays(1, &_vertexArray);
        glGenBuffers(1, &_vertexBuffer);
        glGenBuffers(1, &_indexBuffer);
        glBindVertexArray(_vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
        // The vertex array records this binding, so it has to be made while the vertex array is
        // bound; later binds bring the index buffer along.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
        const GLsizei stride = sizeof(GpuVertex);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(GpuVertex, Position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(GpuVertex, Normal)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(GpuVertex, Uv)));
        glEnableVertexAttribArray(3);
        // GL_TRUE makes the shader see bytes 0 to 255 as 0 to 1.
        glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                              reinterpret_cast<void*>(offsetof(GpuVertex, Color)));
    }
    else
    {
        glBindVertexArray(_vertexArray);
    }
    if (_uploaded)
    {
        return;
    }
    std::vector<GpuVertex> vertices(Positions.size());
    for (size_t i = 0; i < vertices.size(); ++i)
    {
        vertices[i].Position = Positions[i];
        // Arrays that are missing or too short are filled with an upward normal, a zero uv and
        // white.
        vertices[i].Normal = i < Normals.size() ? Normals[i] : glm::vec3(0, 1, 0);
        vertices[i].Uv = i < Uvs.size() ? Uvs[i] : glm::vec2(0);
        vertices[i].Color = i < Colors.size() ? ToBytes(Colors[i]) : glm::u8vec4(255);
    }
    // Unlike the index buffer, this binding is not part of the vertex array, so it is made again
    // before each upload.
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(GpuVertex)), vertices.data(),
                 GL_STATIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(Indices.size() * sizeof(uint32_t)), Indices.data(),
                 GL_STATIC_DRAW);
    _uploaded = true;
}

// Frees the GL side only; the arrays stay, so a later Bind can build the buffers again.
void Mesh::ReleaseGpu()
{
    // After a context change the same numbers may name another object's buffers, so they are
    // deleted only in the generation that made them.
    if (_vertexArray && _generation == RenderSystem::ContextGeneration())
    {
        glDeleteVertexArrays(1, &_vertexArray);
        glDeleteBuffers(1, &_vertexBuffer);
        glDeleteBuffers(1, &_indexBuffer);
    }
    _vertexArray = _vertexBuffer = _indexBuffer = 0;
    _uploaded = false;
}

} // namespace engine
