/*
 * Builds meshes from formulas: each builder computes position, normal and texture coordinates per
 * vertex, and the helpers append them and join them into triangles. AddTriangle picks the winding
 * from the vertex normals, so builders may list corners in either order but must give outward
 * normals before they index a vertex. Closed shapes repeat their first column at the seam, because
 * the same point needs u = 0 and u = 1. Segment counts that are too low are raised to the smallest
 * that still makes a shape.
 */
#include "engine/render/Shapes.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

namespace engine::Shapes
{
namespace
{

constexpr float Tau = glm::two_pi<float>();
constexpr float Pi = glm::pi<float>();

// One vertex on its way into the mesh, which stores the three parts in separate arrays.
struct Vertex
{
    glm::vec3 Position;
    glm::vec3 Normal;
    glm::vec2 Uv;
};

// Appends to all three arrays together so that one index fits each of them, and returns that
// index.
uint32_t AddVertex(Mesh& mesh, const Vertex& vertex)
{
    mesh.Positions.push_back(vertex.Position);
    mesh.Normals.push_back(vertex.Normal);
    mesh.Uvs.push_back(vertex.Uv);
    return static_cast<uint32_t>(mesh.Positions.size() - 1);
}

// Adds the triangle wound to face where its vertex normals point; slivers of no area (at poles) are left out.
void AddTriangle(Mesh& mesh, uint32_t a, uint32_t b, uint32_t c)
{
    const glm::vec3& pa = mesh.Positions[a];
    const glm::vec3 face = glm::cross(mesh.Positions[b] - pa, mesh.Positions[c] - pa);
    // The squared length of the cross product is the square of twice the area. Edges of 0.001 at a
    // right angle give 1e-12 and are kept; edges of 0.0001 give 1e-16 and are dropped, so the
    // limit also applies to very small meshes. The vertices stay in the mesh either way.
    if (glm::dot(face, face) < 1e-14f)
    {
        return;
    }
    // The sum stands for the average direction; its length does not matter because only the sign
    // of the dot product is used.
    const glm::vec3 wanted = mesh.Normals[a] + mesh.Normals[b] + mesh.Normals[c];
    if (glm::dot(face, wanted) < 0)
    {
        std::swap(b, c);
    }
    mesh.Indices.insert(mesh.Indices.end(), {a, b, c});
}

// A (columns + 1) x (rows + 1) sheet of vertices from `at(column, row)`, two triangles a cell.
template <class F>
void AddGrid(Mesh& mesh, int columns, int rows, F&& at)
{
    // Indices count from the vertices already present, which lets several grids share a mesh, as
    // the six faces of RoundedBox do.
    const uint32_t base = static_cast<uint32_t>(mesh.Positions.size());
    for (int row = 0; row <= rows; ++row)
    {
        for (int column = 0; column <= columns; ++column)
        {
            AddVertex(mesh, at(column, row));
        }
    }
    // Vertices lie row by row, columns + 1 to a row: with 3 columns and base 0, column 1 of row 1
    // is vertex 5.
    const auto index = [&](int column, int row) { return base + static_cast<uint32_t>(row * (columns + 1) + column); };
    for (int row = 0; row < rows; ++row)
    {
        for (int column = 0; column < columns; ++column)
        {
            AddTriangle(mesh, index(column, row), index(column + 1, row), index(column, row + 1));
            AddTriangle(mesh, index(column + 1, row), index(column + 1, row + 1), index(column, row + 1));
        }
    }
}

// The unit vector in the ground plane at this angle: 0 points along +x and a quarter turn along
// +z. Its y is 0, so a sine of it plus a cosine of the up axis is again of unit length.
glm::vec3 Around(float angle)
{
    return {std::cos(angle), 0, std::sin(angle)};
}

// The last step of a builder, since Changed should see the completed arrays. The mesh comes in by
// value so that builders can move theirs in.
Mesh Finish(Mesh mesh)
{
    mesh.Changed();
    return mesh;
}

} // namespace

Mesh Sphere(float radius, int segments, int rings)
{
    return Ellipsoid(glm::vec3(radius), segments, rings);
}

// Runs from the top pole at v = 0 to the bottom one at v = 1. All vertices of the first row share
// the pole but keep their own u, so one triangle of each cell there has no area and is left out.
// Radii must not be 0, because the normals divide by them.
Mesh Ellipsoid(glm::vec3 radii, int segments, int rings, const Deform& deform)
{
    segments = std::max(segments, 3);
    rings = std::max(rings, 2);
    Mesh mesh;
    AddGrid(mesh, segments, rings,
            [&](int column, int row)
            {
                const float u = float(column) / float(segments);
                const float v = float(row) / float(rings);
                const float theta = Pi * v;
                const glm::vec3 direction = Around(Tau * u) * std::sin(theta) + glm::vec3(0, std::cos(theta), 0);
                // Dividing by the radii tilts the normal towards the flatter side: with radii (2,
                // 1, 1) the direction (0.71, 0.71, 0) gives a normal of about (0.45, 0.89, 0). The
                // bare direction would only be right for a sphere.
                return Vertex{direction * radii, glm::normalize(direction / radii), {u, v}};
            });
    if (deform)
    {
        // Runs after the triangles were wound by the undeformed normals, so a deformation that
        // mirrors the shape would leave them facing inwards. It is called for both copies of a
        // seam vertex and should depend smoothly on position, or the seam opens.
        for (glm::vec3& position : mesh.Positions)
        {
            position = deform(position);
        }
        // A deformation may fold the surface; only creases sharper than this stay hard.
        mesh.RecalculateNormals(80);
    }
    return Finish(std::move(mesh));
}

// `height` is the length of the straight wall alone; the whole capsule measures height + 2 *
// radius. An odd `rings` is rounded down to an even split between the caps.
Mesh Capsule(float radius, float height, int segments, int rings)
{
    segments = std::max(segments, 3);
    const int half = std::max(rings / 2, 1);
    Mesh mesh;
    // Rows 0..half cover the top cap and rows half+1..2*half+1 the bottom one; the cell between them is the wall.
    const int rows = 2 * half + 1;
    AddGrid(mesh, segments, rows,
            [&](int column, int row)
            {
                const float u = float(column) / float(segments);
                const bool top = row <= half;
                // With half = 4 the top cap is rows 0 to 4 and the bottom one rows 5 to 9. Rows 4
                // and 5 both have an angle of 90 degrees, one at the upper and one at the lower
                // end of the wall. At height 0 they coincide, the wall's triangles drop out and a
                // sphere remains.
                const float theta =
                    top ? (Pi / 2) * float(row) / float(half) : Pi / 2 + (Pi / 2) * float(row - half - 1) / float(half);
                const glm::vec3 normal = Around(Tau * u) * std::sin(theta) + glm::vec3(0, std::cos(theta), 0);
                const glm::vec3 offset(0, top ? height / 2 : -height / 2, 0);
                const glm::vec3 position = normal * radius + offset;
                const float total = height + 2 * radius;
                // v follows the real height rather than the row, so the wall gets its proper share
                // of the texture: at height 2 and radius 0.5 its upper end has y = 1 and v = 0.5 -
                // 1/3, about 0.17.
                return Vertex{position, normal, {u, total > 0 ? 0.5f - position.y / total : 0.5f}};
            });
    return Finish(std::move(mesh));
}

// Lays a grid on each of the six faces of the box and pulls every point onto the surface at
// distance `radius` from an inner box. Neighbouring faces compute the same positions and normals
// along their common edge, so the rounding is smooth although they share no vertices.
Mesh RoundedBox(glm::vec3 size, float radius, int cornerSegments)
{
    const glm::vec3 half = size / 2.0f;
    // The radius cannot exceed half the shortest side, which keeps the inner box from turning
    // inside out. At that limit the inner box is flat along that axis, and the empty middle cells
    // are dropped as slivers.
    radius = std::clamp(radius, 0.0f, std::min({half.x, half.y, half.z}));
    const glm::vec3 inner = half - radius;
    cornerSegments = std::max(cornerSegments, 1);
    // Sample coordinates along one axis: the flat middle in one step, each rounded end in equal angles.
    const auto coordinates = [&](int axis)
    {
        std::vector<float> list;
        for (int k = cornerSegments; k >= 1; --k)
        {
            // The tangent turns equal angles into distances on the flat face: with two corner
            // segments and radius 1 the points lie 0.41 and 1 beyond the inner box, at 22.5 and 45
            // degrees. The neighbouring face covers the other 45 degrees.
            list.push_back(-(inner[axis] + radius * std::tan(glm::quarter_pi<float>() * float(k) / cornerSegments)));
        }
        list.push_back(-inner[axis]);
        list.push_back(inner[axis]);
        for (int k = 1; k <= cornerSegments; ++k)
        {
            list.push_back(inner[axis] + radius * std::tan(glm::quarter_pi<float>() * float(k) / cornerSegments));
        }
        return list;
    };
    Mesh mesh;
    for (int axis = 0; axis < 3; ++axis)
    {
        for (float side : {-1.0f, 1.0f})
        {
            const int a = (axis + 1) % 3;
            const int b = (axis + 2) % 3;
            const std::vector<float> along = coordinates(a);
            const std::vector<float> across = coordinates(b);
            glm::vec3 faceNormal(0);
            faceNormal[axis] = side;
            AddGrid(mesh, static_cast<int>(along.size()) - 1, static_cast<int>(across.size()) - 1,
                    [&](int column, int row)
                    {
                        glm::vec3 p;
                        p[axis] = side * (inner[axis] + radius);
                        p[a] = along[static_cast<size_t>(column)];
                        p[b] = across[static_cast<size_t>(row)];
                        // The nearest point of the inner box. Over the flat middle the offset from
                        // it runs straight along the face normal; near edges and corners it leans
                        // outwards, which makes the rounding.
                        const glm::vec3 core = glm::clamp(p, -inner, inner);
                        const glm::vec3 out = p - core;
                        const float length = glm::length(out);
                        // With radius 0 the offset has no length and no direction, so the face's
                        // own normal is used and the result is a box with hard edges.
                        const glm::vec3 normal = length > 1e-6f ? out / length : faceNormal;
                        const glm::vec3 position = core + normal * radius;
                        const glm::vec2 uv(position[a] / size[a] + 0.5f, 0.5f - position[b] / size[b]);
                        return Vertex{position, normal, uv};
                    });
        }
    }
    return Finish(std::move(mesh));
}

// The wall and each cap have their own vertices, so the rim between them stays a hard edge. A
// radius of 0 at one end makes a cone, whose missing cap is skipped.
Mesh Cylinder(float bottomRadius, float topRadius, float height, int segments, bool caps)
{
    segments = std::max(segments, 3);
    Mesh mesh;
    // Tilts the wall normal by the taper: a bottom radius of 1, a top radius of 0 and a height of
    // 1 give slope 1, a normal pointing 45 degrees upwards.
    const float slope = height > 0 ? (bottomRadius - topRadius) / height : 0;
    AddGrid(mesh, segments, 1,
            [&](int column, int row)
            {
                const float u = float(column) / float(segments);
                const glm::vec3 around = Around(Tau * u);
                const float radius = row == 0 ? topRadius : bottomRadius;
                const float y = row == 0 ? height / 2 : -height / 2;
                const glm::vec3 normal = glm::normalize(around + glm::vec3(0, slope, 0));
                return Vertex{around * radius + glm::vec3(0, y, 0), normal, {u, float(row)}};
            });
    if (caps)
    {
        for (float side : {-1.0f, 1.0f})
        {
            const float radius = side > 0 ? topRadius : bottomRadius;
            if (radius <= 0)
            {
                continue;
            }
            const glm::vec3 normal(0, side, 0);
            const uint32_t centre = AddVertex(mesh, {normal * (height / 2), normal, {0.5f, 0.5f}});
            // The rim has segments + 1 vertices, the last repeating the first, so i + 1 below
            // never has to wrap round. Both caps use the same corner order; AddTriangle turns the
            // one that needs it.
            const uint32_t first = static_cast<uint32_t>(mesh.Positions.size());
            for (int i = 0; i <= segments; ++i)
            {
                const glm::vec3 around = Around(Tau * float(i) / float(segments));
                AddVertex(
                    mesh,
                    {around * radius + normal * (height / 2), normal, {0.5f + around.x / 2, 0.5f - around.z / 2}});
            }
            for (int i = 0; i < segments; ++i)
            {
                AddTriangle(mesh, centre, first + static_cast<uint32_t>(i), first + static_cast<uint32_t>(i + 1));
            }
        }
    }
    return Finish(std::move(mesh));
}

// Lies in the ground plane facing +y. Without a hole it is a fan around a centre vertex, with one
// it is a ring of cells; both map the outer circle to the same circle in the texture, so a hole
// does not shift the picture.
Mesh Disc(float radius, int segments, float innerRadius)
{
    segments = std::max(segments, 3);
    Mesh mesh;
    const glm::vec3 up(0, 1, 0);
    if (innerRadius <= 0)
    {
        const uint32_t centre = AddVertex(mesh, {glm::vec3(0), up, {0.5f, 0.5f}});
        for (int i = 0; i <= segments; ++i)
        {
            const glm::vec3 around = Around(Tau * float(i) / float(segments));
            AddVertex(mesh, {around * radius, up, {0.5f + around.x / 2, 0.5f - around.z / 2}});
        }
        for (int i = 0; i < segments; ++i)
        {
            AddTriangle(mesh, centre, centre + 1 + static_cast<uint32_t>(i), centre + 2 + static_cast<uint32_t>(i));
        }
        return Finish(std::move(mesh));
    }
    AddGrid(mesh, segments, 1,
            [&](int column, int row)
            {
                const glm::vec3 around = Around(Tau * float(column) / float(segments));
                const float r = row == 0 ? radius : innerRadius;
                const glm::vec3 position = around * r;
                return Vertex{position, up, {0.5f + position.x / (2 * radius), 0.5f - position.z / (2 * radius)}};
            });
    return Finish(std::move(mesh));
}

// `radius` runs from the centre to the middle of the tube, so the outer edge is at radius +
// tubeRadius. v starts at that outer edge and first climbs over the top. Both directions are
// closed, so the last row repeats the first just as the last column does.
Mesh Torus(float radius, float tubeRadius, int segments, int sides)
{
    segments = std::max(segments, 3);
    sides = std::max(sides, 3);
    Mesh mesh;
    AddGrid(mesh, segments, sides,
            [&](int column, int row)
            {
                const float u = float(column) / float(segments);
                const float v = float(row) / float(sides);
                const glm::vec3 around = Around(Tau * u);
                const float psi = Tau * v;
                const glm::vec3 normal = around * std::cos(psi) + glm::vec3(0, std::sin(psi), 0);
                return Vertex{around * radius + normal * tubeRadius, normal, {u, v}};
            });
    return Finish(std::move(mesh));
}

// Faces -z, with v = 0 along the upper edge.
Mesh Quad(glm::vec2 size)
{
    Mesh mesh;
    const glm::vec3 normal(0, 0, -1);
    const glm::vec2 h = size / 2.0f;
    AddVertex(mesh, {{-h.x, h.y, 0}, normal, {0, 0}});
    AddVertex(mesh, {{h.x, h.y, 0}, normal, {1, 0}});
    AddVertex(mesh, {{h.x, -h.y, 0}, normal, {1, 1}});
    AddVertex(mesh, {{-h.x, -h.y, 0}, normal, {0, 1}});
    AddTriangle(mesh, 0, 1, 2);
    AddTriangle(mesh, 0, 2, 3);
    return Finish(std::move(mesh));
}

// Faces +y, with v = 0 along the +z edge. More divisions add vertices inside the same flat area.
Mesh Plane(glm::vec2 size, int divisions)
{
    divisions = std::max(divisions, 1);
    Mesh mesh;
    AddGrid(mesh, divisions, divisions,
            [&](int column, int row)
            {
                const float u = float(column) / float(divisions);
                const float v = float(row) / float(divisions);
                return Vertex{{(u - 0.5f) * size.x, 0, (0.5f - v) * size.y}, {0, 1, 0}, {u, v}};
            });
    return Finish(std::move(mesh));
}

// Cuts the outline into triangles once and uses the list for the front at z = 0 and, if there is
// depth, for the back, then joins the two by walls. Outlines in either direction are accepted;
// fewer than three points give an empty mesh.
Mesh Polygon(const std::vector<glm::vec2>& outline, float depth)
{
    Mesh mesh;
    if (outline.size() < 3)
    {
        return mesh;
    }
    std::vector<glm::vec2> points = outline;
    // Twice the signed area. The unit square (0, 0), (1, 0), (1, 1), (0, 1) sums to 2, and the
    // same points in reverse to -2. The ear test and the wall normals below both rely on the
    // counter-clockwise order this establishes.
    float area = 0;
    for (size_t i = 0; i < points.size(); ++i)
    {
        const glm::vec2& a = points[i];
        const glm::vec2& b = points[(i + 1) % points.size()];
        area += a.x * b.y - b.x * a.y;
    }
    if (area < 0)
    {
        std::reverse(points.begin(), points.end());
    }
    glm::vec2 low = points.front();
    glm::vec2 high = points.front();
    for (const glm::vec2& p : points)
    {
        low = glm::min(low, p);
        high = glm::max(high, p);
    }
    // An outline with no width or no height would otherwise divide by zero in the texture
    // coordinates.
    const glm::vec2 extent = glm::max(high - low, glm::vec2(1e-6f));
    const auto uvOf = [&](glm::vec2 p) { return glm::vec2((p.x - low.x) / extent.x, (high.y - p.y) / extent.y); };

    // Ear clipping: the polygon is small (an emblem), so the quadratic walk costs nothing.
    std::vector<std::array<uint32_t, 3>> ears;
    // The corners not yet cut off, as indices into `points`, so that the finished triangles fit
    // each face's vertices.
    std::vector<uint32_t> left(points.size());
    for (size_t i = 0; i < left.size(); ++i)
    {
        left[i] = static_cast<uint32_t>(i);
    }
    const auto cross = [](glm::vec2 a, glm::vec2 b, glm::vec2 c)
    { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); };
    size_t guard = 0;
    while (left.size() > 3 && guard++ < points.size() * points.size())
    {
        bool clipped = false;
        for (size_t i = 0; i < left.size(); ++i)
        {
            const uint32_t ia = left[(i + left.size() - 1) % left.size()];
            const uint32_t ib = left[i];
            const uint32_t ic = left[(i + 1) % left.size()];
            const glm::vec2 a = points[ia], b = points[ib], c = points[ic];
            // A corner that bends inwards or lies on a straight line cannot be cut off as an ear.
            if (cross(a, b, c) <= 0)
            {
                continue;
            }
            bool inside = false;
            for (uint32_t other : left)
            {
                if (other == ia || other == ib || other == ic)
                {
                    continue;
                }
                const glm::vec2 p = points[other];
                // Points on the border count as inside too, so an ear is refused when another
                // remaining corner touches it.
                if (cross(a, b, p) >= 0 && cross(b, c, p) >= 0 && cross(c, a, p) >= 0)
                {
                    inside = true;
                    break;
                }
            }
            if (!inside)
            {
                ears.push_back({ia, ib, ic});
                left.erase(left.begin() + static_cast<long>(i));
                clipped = true;
                break;
            }
        }
        // No corner could be cut, as can happen when the outline crosses itself. The triangles
        // found so far are kept and the rest of the area stays open.
        if (!clipped)
        {
            break;
        }
    }
    if (left.size() == 3)
    {
        ears.push_back({left[0], left[1], left[2]});
    }

    // Each face gets its own copy of the points because the normals differ. The ears keep one
    // order for both, and AddTriangle reverses it where the normal asks for it.
    const auto addFace = [&](float z, glm::vec3 normal)
    {
        const uint32_t base = static_cast<uint32_t>(mesh.Positions.size());
        for (const glm::vec2& p : points)
        {
            AddVertex(mesh, {{p.x, p.y, z}, normal, uvOf(p)});
        }
        for (const auto& ear : ears)
        {
            AddTriangle(mesh, base + ear[0], base + ear[1], base + ear[2]);
        }
    };
    addFace(0, {0, 0, -1});
    if (depth > 0)
    {
        addFace(depth, {0, 0, 1});
        for (size_t i = 0; i < points.size(); ++i)
        {
            const glm::vec2 a = points[i];
            const glm::vec2 b = points[(i + 1) % points.size()];
            const glm::vec2 edge = b - a;
            const float length = glm::length(edge);
            if (length < 1e-7f)
            {
                continue;
            }
            // The edge turned a quarter clockwise, which points outwards on a counter-clockwise
            // outline: the lower edge of the unit square, (1, 0), gives (0, -1). Each wall has
            // four vertices of its own, so the corners between walls stay sharp.
            const glm::vec3 normal(edge.y / length, -edge.x / length, 0);
            const uint32_t q0 = AddVertex(mesh, {{a.x, a.y, 0}, normal, uvOf(a)});
            const uint32_t q1 = AddVertex(mesh, {{b.x, b.y, 0}, normal, uvOf(b)});
            const uint32_t q2 = AddVertex(mesh, {{b.x, b.y, depth}, normal, uvOf(b)});
            const uint32_t q3 = AddVertex(mesh, {{a.x, a.y, depth}, normal, uvOf(a)});
            AddTriangle(mesh, q0, q1, q2);
            AddTriangle(mesh, q0, q2, q3);
        }
    }
    return Finish(std::move(mesh));
}

} // namespace engine::Shapes
