/*
 * Checks the mesh builders by geometry alone, with no window or renderer. Each test builds meshes,
 * by hand or through Shapes, and compares their normals, bounds, area and vertex counts with
 * values worked out beforehand. Winding and normals are judged together by one shared helper,
 * which walks the index list three at a time. Its ASSERTs leave only the helper, so a failing
 * shape does not stop the test from trying the next one.
 */
#include <gtest/gtest.h>

#include <functional>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Mesh.h"
#include "engine/render/Shapes.h"

using namespace engine;

namespace
{

// A cube of 8 shared corners, the way a file or a careless builder hands one over.
Mesh SharedCube()
{
    Mesh cube;
    for (int i = 0; i < 8; ++i)
    {
        // Bit 0 of the index picks x, bit 1 y and bit 2 z: corner 5 is (0.5, -0.5, 0.5).
        cube.Positions.emplace_back(i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f, i & 4 ? 0.5f : -0.5f);
    }
    // Each face lists its corners so that the cross product of its edges points outward: 0, 2, 3
    // gives -z for the face at z = -0.5. Reordering a row would turn that face inside out.
    const uint32_t faces[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4}, {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
    for (const auto& f : faces)
    {
        cube.Indices.insert(cube.Indices.end(), {f[0], f[1], f[2], f[0], f[2], f[3]});
    }
    cube.Changed();
    return cube;
}

// Every triangle faces where its vertex normals point, and, for shapes that enclose their centre, outward.
void ExpectFacingOut(const Mesh& mesh, const char* name, bool closedAroundOrigin)
{
    ASSERT_EQ(mesh.Normals.size(), mesh.Positions.size()) << name;
    ASSERT_GT(mesh.TriangleCount(), 0) << name;
    for (size_t t = 0; t + 2 < mesh.Indices.size(); t += 3)
    {
        const glm::vec3 a = mesh.Positions[mesh.Indices[t]];
        const glm::vec3 b = mesh.Positions[mesh.Indices[t + 1]];
        const glm::vec3 c = mesh.Positions[mesh.Indices[t + 2]];
        const glm::vec3 face = glm::cross(b - a, c - a);
        const glm::vec3 normals =
            mesh.Normals[mesh.Indices[t]] + mesh.Normals[mesh.Indices[t + 1]] + mesh.Normals[mesh.Indices[t + 2]];
        // Strictly above zero, so a triangle without area fails as well as one that is turned
        // round.
        ASSERT_GT(glm::dot(face, normals), 0) << name << " triangle " << t / 3;
        if (closedAroundOrigin)
        {
            // The triangle's middle stands in for the outward direction. That fails for a torus,
            // whose inner side faces its centre, and for flat shapes through the origin, so those
            // pass false.
            ASSERT_GT(glm::dot(face, (a + b + c) / 3.0f), 0) << name << " triangle " << t / 3;
        }
    }
}

float Area(const Mesh& mesh)
{
    float area = 0;
    for (size_t t = 0; t + 2 < mesh.Indices.size(); t += 3)
    {
        const glm::vec3 a = mesh.Positions[mesh.Indices[t]];
        // The cross product's length is twice the triangle's area, hence the halving at the end.
        // Sizes add up unsigned, so overlapping triangles count twice.
        area +=
            glm::length(glm::cross(mesh.Positions[mesh.Indices[t + 1]] - a, mesh.Positions[mesh.Indices[t + 2]] - a));
    }
    return area / 2;
}

} // namespace

TEST(Mesh, SmoothingAngleKeepsHardEdgesAndSmoothsTheRest)
{
    Mesh flat = SharedCube();
    // The faces meet at 90 degrees, above the limit of 30, so every edge stays hard and 6 faces
    // need 4 corners each.
    flat.RecalculateNormals(30);
    EXPECT_EQ(flat.VertexCount(), 24) << "each face gets its own corners";
    ExpectFacingOut(flat, "flat cube", true);
    for (size_t i = 0; i < flat.Normals.size(); ++i)
    {
        const glm::vec3 n = flat.Normals[i];
        // For a unit normal this sum is 1 only along an axis; one tilted halfway between two axes
        // would give about 1.41.
        EXPECT_NEAR(std::abs(n.x) + std::abs(n.y) + std::abs(n.z), 1, 1e-5f);
    }

    Mesh smooth = SharedCube();
    smooth.RecalculateNormals(180);
    EXPECT_EQ(smooth.VertexCount(), 8);
    for (size_t i = 0; i < smooth.Normals.size(); ++i)
    {
        // Corner 3 lies in two triangles of one face but in one of each other face. Its normal
        // must still follow the diagonal, so how the faces are split must not tilt it.
        EXPECT_LT(glm::length(smooth.Normals[i] - glm::normalize(smooth.Positions[i])), 1e-4f);
    }

    // A lat-long sphere has split vertices along its seam; smoothing still joins across it.
    Mesh sphere = Shapes::Sphere(1, 16, 8);
    sphere.RecalculateNormals(60);
    for (size_t i = 0; i < sphere.Normals.size(); ++i)
    {
        // 0.98 allows a lean of about 11 degrees from the true sphere normal.
        EXPECT_GT(glm::dot(sphere.Normals[i], glm::normalize(sphere.Positions[i])), 0.98f);
    }
}

TEST(Mesh, ShapesFaceOutwardAndKeepToTheirSize)
{
    ExpectFacingOut(Shapes::Sphere(1), "sphere", true);
    ExpectFacingOut(Shapes::Ellipsoid({1, 0.6f, 0.8f}), "ellipsoid", true);
    ExpectFacingOut(Shapes::Capsule(0.5f, 1), "capsule", true);
    ExpectFacingOut(Shapes::RoundedBox({2, 1, 1}, 0.2f), "rounded box", true);
    // The radius is half the side, so the flat parts shrink to nothing. Triangles left there
    // without area would fail the check, as would any at the tip of the cone below.
    ExpectFacingOut(Shapes::RoundedBox({1, 1, 1}, 0.5f), "fully rounded box", true);
    ExpectFacingOut(Shapes::Cylinder(0.5f, 0.5f, 1), "cylinder", true);
    ExpectFacingOut(Shapes::Cylinder(0.5f, 0, 1), "cone", true);
    ExpectFacingOut(Shapes::Disc(1), "disc", false);
    ExpectFacingOut(Shapes::Disc(1, 24, 0.5f), "ring", false);
    ExpectFacingOut(Shapes::Torus(1, 0.25f), "torus", false);
    ExpectFacingOut(Shapes::Quad({1, 2}), "quad", false);
    ExpectFacingOut(Shapes::Plane({1, 2}, 3), "plane", false);

    const Mesh box = Shapes::RoundedBox({2, 1, 0.5f}, 0.1f);
    EXPECT_NEAR(box.BoundsMax().x, 1, 1e-5f);
    EXPECT_NEAR(box.BoundsMin().z, -0.25f, 1e-5f);
    const Mesh capsule = Shapes::Capsule(0.5f, 1);
    // The second argument is the straight part alone: half of 1 plus the radius of 0.5 puts the
    // top at 1.
    EXPECT_NEAR(capsule.BoundsMax().y, 1, 1e-5f);
    EXPECT_EQ(Shapes::Quad({1, 1}).Normals[0], glm::vec3(0, 0, -1));
    EXPECT_EQ(Shapes::Disc(1).Normals[0], glm::vec3(0, 1, 0));

    // Deforming moves the surface and the normals follow it: a sphere squashed flat at the bottom.
    const Mesh squashed = Shapes::Ellipsoid(
        glm::vec3(1), 20, 12, [](const glm::vec3& p) { return glm::vec3(p.x, std::max(p.y, -0.5f), p.z); });
    EXPECT_NEAR(squashed.BoundsMin().y, -0.5f, 1e-5f);
    int downward = 0;
    for (size_t i = 0; i < squashed.Positions.size(); ++i)
    {
        // Counts vertices on the flattened base whose normals point straight down, which they
        // would not if the sphere's own normals had been kept.
        downward += squashed.Positions[i].y < -0.49f && squashed.Normals[i].y < -0.99f ? 1 : 0;
    }
    EXPECT_GT(downward, 10);
}

TEST(Mesh, PolygonsFillConcaveOutlinesAndPrismsCloseThem)
{
    // An L of area 3, given clockwise: the builder turns it round.
    const std::vector<glm::vec2> outline = {{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};
    const Mesh flat = Shapes::Polygon(outline);
    // Six corners without added points always cut into 6 - 2 = 4 triangles.
    EXPECT_EQ(flat.TriangleCount(), 4);
    EXPECT_NEAR(Area(flat), 3, 1e-5f);
    ExpectFacingOut(flat, "polygon", false);
    EXPECT_EQ(flat.Normals[0], glm::vec3(0, 0, -1));

    const Mesh prism = Shapes::Polygon(outline, 0.5f);
    // Front and back are 3 each, and the outline's length of 8 times the depth of 0.5 adds 4 for
    // the walls: 10 in all.
    EXPECT_NEAR(Area(prism), 3 + 3 + 8 * 0.5f, 1e-4f);
    ExpectFacingOut(prism, "prism", false);
}

TEST(Mesh, AppendMovesPartsAndMirroredPartsStillFaceOut)
{
    Mesh combined;
    combined.Append(Shapes::Sphere(0.5f, 8, 6), glm::translate(glm::mat4(1), {2, 0, 0}));
    const int first = combined.VertexCount();
    // Scaling x by -1 reverses the winding, so Append has to turn such a part's triangles round;
    // the last check here depends on it.
    combined.Append(Shapes::Sphere(0.5f, 8, 6), glm::scale(glm::mat4(1), {-1, 1, 1}), {1, 0, 0, 1});
    EXPECT_EQ(combined.VertexCount(), 2 * first);
    EXPECT_NEAR(combined.BoundsMax().x, 2.5f, 1e-5f);
    EXPECT_NEAR(combined.BoundsMin().x, -0.5f, 1e-5f);
    ASSERT_EQ(combined.Colors.size(), combined.Positions.size()) << "colours are filled in for the unpainted part";
    // The first part was added without a colour and comes out white, while the painted part's
    // vertices follow it.
    EXPECT_EQ(combined.Colors.front(), glm::vec4(1));
    EXPECT_EQ(combined.Colors.back(), glm::vec4(1, 0, 0, 1));
    ExpectFacingOut(combined, "both spheres", false);
}
