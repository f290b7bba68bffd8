// Procedural meshes that the content builds its pieces, racks and decorations from.
//
// Sizes are in world units and shapes are centred on the origin with y up, unless said otherwise. Segment counts
// set the smoothness: a piece is meant to stay near 500 triangles in all. Normals are smooth where the surface is
// and hard on the edges of flat faces; uvs run 0 to 1.
#pragma once

#include <functional>
#include <vector>

#include "engine/render/Mesh.h"

namespace engine::Shapes
{

// Moves a point of a surface; the normals are recomputed from the moved surface.
using Deform = std::function<glm::vec3(const glm::vec3& point)>;

// Lat-long sphere: `segments` around y, `rings` from pole to pole. The uv's u runs around, v from top to bottom.
Mesh Sphere(float radius, int segments = 20, int rings = 12);
Mesh Ellipsoid(glm::vec3 radii, int segments = 20, int rings = 12, const Deform& deform = {});
// A cylinder of `height` between its two hemispherical ends, along y; total height is height + 2 radius.
Mesh Capsule(float radius, float height, int segments = 20, int rings = 12);
// A box whose edges and corners are rounded with `radius` (at most half the smallest side).
Mesh RoundedBox(glm::vec3 size, float radius, int cornerSegments = 3);
// Along y from -height/2 to height/2; different radii make a cone or a frustum. Caps are flat and hard-edged.
Mesh Cylinder(float bottomRadius, float topRadius, float height, int segments = 24, bool caps = true);
// A flat disc facing +y; an inner radius above zero makes a ring.
Mesh Disc(float radius, int segments = 24, float innerRadius = 0);
// A ring around y lying in the x-z plane.
Mesh Torus(float radius, float tubeRadius, int segments = 24, int sides = 12);
// A rectangle in the x-y plane facing -z (toward a camera that looks along +z).
Mesh Quad(glm::vec2 size);
// A rectangle in the x-z plane facing +y, split into divisions x divisions cells.
Mesh Plane(glm::vec2 size, int divisions = 1);
// A simple polygon (no holes, counter-clockwise in x-y with y up) facing -z; with depth it becomes a prism that
// reaches depth toward +z, with hard edges. The emblems of the pieces are made this way.
Mesh Polygon(const std::vector<glm::vec2>& outline, float depth = 0);

} // namespace engine::Shapes
