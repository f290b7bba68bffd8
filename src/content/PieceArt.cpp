/*
 * Makes the look of a piece from code: a body with a face, an emblem on its belly and a contact
 * shadow. Build puts these together under a root object, taking geometry from Body and EmblemMesh,
 * which make each mesh on first request and then share it between pieces. What differs from piece
 * to piece, such as colour, is therefore set on the renderers and not on the shared meshes or
 * materials. In body space y points up and the face looks toward negative z. FitOf holds emblem
 * and shadow numbers matched to the sizes in MakeBody, so the two must be changed together.
 */
#include "content/PieceArt.h"

#include <cmath>
#include <map>
#include <vector>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/ContactShadow.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shapes.h"

namespace content
{
namespace
{
using engine::Mesh;
namespace Shapes = engine::Shapes;

constexpr float kPi = glm::pi<float>();
constexpr glm::vec4 kFaceInk{0.16f, 0.11f, 0.2f, 1};

// The end of the sweep is left out. Four segments over a full turn give 0, 90, 180 and 270
// degrees, so a closed circle has no doubled point. A partial arc stops one step short of its end,
// and the caller adds that point itself, as the drop does.
std::vector<glm::vec2> Circle(float radius, int segments, glm::vec2 centre = glm::vec2(0), float start = 0,
                              float sweep = 2 * kPi)
{
    std::vector<glm::vec2> points;
    for (int i = 0; i < segments; ++i)
    {
        const float a = start + sweep * float(i) / float(segments);
        points.push_back(centre + radius * glm::vec2(std::cos(a), std::sin(a)));
    }
    return points;
}

// Emblem outlines, counter-clockwise, about one unit across.
std::vector<glm::vec2> Outline(Emblem emblem)
{
    switch (emblem)
    {
    case Emblem::Heart:
    {
        std::vector<glm::vec2> points;
        for (int i = 0; i < 28; ++i)
        {
            // At t = 0 the point is (0, 5/32), the notch on top; at half a turn it is (0, -17/32),
            // the tip below. The sides reach 16/32, which makes the heart one unit wide.
            const float t = 2 * kPi * float(i) / 28.0f;
            const float x = 16 * std::pow(std::sin(t), 3.0f);
            const float y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
            points.push_back(glm::vec2(x, y) / 32.0f);
        }
        // The curve runs clockwise; reverse it.
        return {points.rbegin(), points.rend()};
    }
    case Emblem::Triangle:
        return {{0, 0.5f}, {-0.52f, -0.4f}, {0.52f, -0.4f}};
    case Emblem::Star:
    {
        std::vector<glm::vec2> points;
        for (int i = 0; i < 10; ++i)
        {
            // Ten points, 36 degrees apart, starting straight up. Even ones are tips and odd ones
            // the inner corners.
            const float a = kPi / 2 + kPi * float(i) / 5.0f;
            const float r = i % 2 == 0 ? 0.55f : 0.23f;
            points.push_back(r * glm::vec2(std::cos(a), std::sin(a)));
        }
        return points;
    }
    case Emblem::Leaf:
    {
        std::vector<glm::vec2> points;
        // Up the right edge from the bottom tip to the top one, both included.
        for (int i = 0; i <= 12; ++i)
        {
            const float t = float(i) / 12.0f;
            points.emplace_back(0.28f * std::sin(kPi * t), -0.5f + t);
        }
        // Back down the left edge from 11 to 1, which skips the two tips already in the list. This
        // edge is a little slimmer: halfway up it lies at 0.252 against 0.28 on the right, so the
        // leaf is not quite symmetrical.
        for (int i = 11; i > 0; --i)
        {
            const float t = float(i) / 12.0f;
            points.emplace_back(-0.28f * std::sin(kPi * t) * (0.8f + 0.2f * t), -0.5f + t);
        }
        return points;
    }
    case Emblem::Plus:
        return {{-0.15f, -0.5f}, {0.15f, -0.5f}, {0.15f, -0.15f}, {0.5f, -0.15f}, {0.5f, 0.15f},   {0.15f, 0.15f},
                {0.15f, 0.5f},   {-0.15f, 0.5f}, {-0.15f, 0.15f}, {-0.5f, 0.15f}, {-0.5f, -0.15f}, {-0.15f, -0.15f}};
    case Emblem::Drop:
    {
        // The round bottom from upper left around to upper right, then the point on top.
        std::vector<glm::vec2> points = Circle(0.33f, 14, {0, -0.12f}, kPi / 2 + 0.6f, 2 * kPi - 1.2f);
        // Circle leaves out the end of its sweep, so the upper right end of the arc is added here.
        // Without it the edge to the point would start lower than on the left.
        points.push_back(glm::vec2(0, -0.12f) + 0.33f * glm::vec2(std::cos(kPi / 2 - 0.6f), std::sin(kPi / 2 - 0.6f)));
        points.emplace_back(0, 0.55f);
        return points;
    }
    case Emblem::Square:
        return {{-0.4f, -0.4f}, {0.4f, -0.4f}, {0.4f, 0.4f}, {-0.4f, 0.4f}};
    case Emblem::Diamond:
        return {{0, -0.55f}, {0.42f, 0}, {0, 0.55f}, {-0.42f, 0}};
    case Emblem::Cross:
    {
        std::vector<glm::vec2> plus = Outline(Emblem::Plus);
        for (glm::vec2& p : plus)
        {
            // Turns the plus by 45 degrees, where sine and cosine are equal, so one factor serves
            // for both. A rotation keeps the points counter-clockwise.
            const float c = std::cos(kPi / 4);
            p = glm::vec2(p.x * c - p.y * c, p.x * c + p.y * c);
        }
        return plus;
    }
    case Emblem::Ring:
        return Circle(0.45f, 20);
    case Emblem::Moon:
    {
        std::vector<glm::vec2> points;
        for (int i = 0; i <= 12; ++i)
        {
            // The outer edge: half a circle from the top through the left to the bottom.
            const float a = kPi / 2 + kPi * float(i) / 12.0f;
            points.push_back(0.5f * glm::vec2(std::cos(a), std::sin(a)));
        }
        // The inner edge runs back up along a narrower ellipse, without the two tips. In the
        // middle it lies at 0.12 - 0.3 = -0.18 against -0.5 outside, so the crescent is 0.32 thick
        // there.
        for (int i = 11; i > 0; --i)
        {
            const float a = kPi / 2 + kPi * float(i) / 12.0f;
            points.push_back(glm::vec2(0.12f, 0) + glm::vec2(0.3f * std::cos(a), 0.5f * std::sin(a)));
        }
        return points;
    }
    case Emblem::Bolt:
        return {{0.1f, 0.55f}, {-0.32f, -0.02f}, {-0.02f, -0.02f}, {-0.14f, -0.55f}, {0.32f, 0.08f}, {0.02f, 0.08f}};
    }
    // An emblem with no case of its own becomes a plain disc.
    return Circle(0.4f, 16);
}

// The body's silhouette as a deformation of an ellipsoid: a soft round blob, flatter underneath.
glm::vec3 JellyShape(const glm::vec3& p)
{
    glm::vec3 q = p;
    // Runs from 1 at the top to -1 at the bottom, so the widening below goes from 1 through 1.06
    // at the middle to 1.12 at the base.
    const float t = std::clamp(p.y / 0.46f, -1.0f, 1.0f);
    const float widen = 1.0f + 0.12f * (1.0f - t) * 0.5f;
    q.x *= widen;
    q.z *= widen;
    // What hangs below -0.28 is pressed to 35 percent of its depth: -0.5 becomes -0.28 - 0.22 *
    // 0.35 = -0.357. A point at the limit itself stays put, so the surface has no step.
    if (q.y < -0.28f)
    {
        q.y = -0.28f - (-0.28f - q.y) * 0.35f;
    }
    return q;
}

// Both arguments are in body space: frontZ is the depth of the eye centres and eyeY their height.
// The smile hangs from the same two numbers, so moving the eyes moves it too.
Mesh Face(float frontZ, float eyeY)
{
    Mesh face;
    const Mesh eye = Shapes::Ellipsoid({0.055f, 0.07f, 0.04f}, 6, 4);
    face.Append(eye, glm::translate(glm::mat4(1), {-0.15f, eyeY, frontZ}), kFaceInk);
    face.Append(eye, glm::translate(glm::mat4(1), {0.15f, eyeY, frontZ}), kFaceInk);
    // A small smile: an arc drawn as a thin prism.
    std::vector<glm::vec2> smile;
    // The outer edge from 207 to 333 degrees, through the lowest point at 270, which curves the
    // mouth upward at its ends.
    for (int i = 0; i <= 6; ++i)
    {
        const float a = kPi * 1.15f + kPi * 0.7f * float(i) / 6.0f;
        smile.push_back(0.09f * glm::vec2(std::cos(a), std::sin(a)));
    }
    // The inner edge back the other way, closing a band 0.025 wide. Run in the same direction as
    // the first loop, it would make the outline cross itself.
    for (int i = 6; i >= 0; --i)
    {
        const float a = kPi * 1.15f + kPi * 0.7f * float(i) / 6.0f;
        smile.push_back(0.065f * glm::vec2(std::cos(a), std::sin(a)));
    }
    face.Append(Shapes::Polygon(smile, 0.03f), glm::translate(glm::mat4(1), {0, eyeY - 0.07f, frontZ - 0.025f}),
                kFaceInk);
    return face;
}

// Where the kind's emblem sits on a body, and how wide its shadow is.
struct BodyFit
{
    // These defaults suit the domed bodies; FitOf replaces them where a shape needs other values.
    glm::vec3 EmblemAt{0, -0.2f, -0.5f};
    float EmblemTilt = -18;
    float EmblemScale = 0.26f;
    glm::vec2 Shadow{0.5f, 0.42f};
};

// Shapes without a case keep all the defaults, and a case may change just some of them. A new body
// size needs its fit looked at again: the block is 0.82 deep, so its front lies at -0.41, and its
// emblem at -0.43 clears it by 0.02.
BodyFit FitOf(PieceShape shape)
{
    BodyFit fit;
    switch (shape)
    {
    case PieceShape::Block:
    case PieceShape::Robot:
        fit.EmblemAt = {0, -0.2f, -0.43f};
        fit.EmblemTilt = 0;
        fit.Shadow = {0.5f, 0.46f};
        break;
    case PieceShape::Gem:
        // On the pavilion's front facet, which leans out toward the girdle.
        fit.EmblemAt = {0, -0.12f, -0.225f};
        // The pavilion widens by 0.41 over a height of 0.5, a slope of about 39 degrees, which
        // this tilt follows.
        fit.EmblemTilt = -39;
        fit.EmblemScale = 0.15f;
        fit.Shadow = {0.32f, 0.3f};
        break;
    case PieceShape::Star:
        fit.EmblemAt = {0, -0.14f, -0.235f};
        fit.EmblemTilt = 0;
        fit.EmblemScale = 0.19f;
        fit.Shadow = {0.44f, 0.24f};
        break;
    case PieceShape::Pudding:
        fit.EmblemAt = {0, -0.18f, -0.452f};
        // The sides draw in by 0.12 over a height of 0.66, which is close to 10 degrees.
        fit.EmblemTilt = 10;
        // The straight sides leave less belly than a dome.
        fit.EmblemScale = 0.2f;
        break;
    case PieceShape::Cloud:
        fit.EmblemAt = {0, -0.17f, -0.45f};
        fit.Shadow = {0.56f, 0.4f};
        break;
    case PieceShape::Frog:
        fit.EmblemAt = {0, -0.2f, -0.47f};
        fit.Shadow = {0.54f, 0.44f};
        break;
    default:
        break;
    }
    return fit;
}

// A point is scaled first, then turned about z, x and y in that order, and moved last. So a part
// turns about its own origin, and the position is not affected by the angles.
glm::mat4 At(glm::vec3 position, glm::vec3 degrees = glm::vec3(0), glm::vec3 scale = glm::vec3(1))
{
    glm::mat4 m = glm::translate(glm::mat4(1), position);
    m = glm::rotate(m, glm::radians(degrees.y), {0, 1, 0});
    m = glm::rotate(m, glm::radians(degrees.x), {1, 0, 0});
    m = glm::rotate(m, glm::radians(degrees.z), {0, 0, 1});
    return glm::scale(m, scale);
}

// Returns a new mesh and leaves the given one alone, so a body can be assigned its own moved copy.
Mesh Moved(const Mesh& mesh, const glm::mat4& transform)
{
    Mesh moved;
    moved.Append(mesh, transform);
    return moved;
}

// The ghost: a tall drop whose hem waves in scallops.
glm::vec3 GhostShape(const glm::vec3& p)
{
    glm::vec3 q = p;
    const float t = std::clamp(p.y / 0.55f, -1.0f, 1.0f);
    // The upper half keeps its width; below the middle it spreads, up to 1.18 times at the bottom.
    const float flare = 1.0f + 0.18f * std::max(0.0f, -t);
    q.x *= flare;
    q.z *= flare;
    if (q.y < -0.3f)
    {
        // The angle around the body gives the hem six waves of 0.05 up and down, on top of the
        // flattening. A point at -0.5 is first pressed to -0.356 and then lands between -0.406 and
        // -0.306.
        const float angle = std::atan2(p.z, p.x);
        q.y = -0.3f - (-0.3f - q.y) * 0.28f + 0.05f * std::sin(6 * angle);
    }
    return q;
}

// A squat dome with a flat sole, for the frog and the chick.
glm::vec3 SquatShape(const glm::vec3& p)
{
    glm::vec3 q = p;
    // Presses the underside without widening it, unlike JellyShape: -0.47 becomes -0.309.
    if (q.y < -0.24f)
    {
        q.y = -0.24f - (-0.24f - q.y) * 0.3f;
    }
    return q;
}

std::vector<glm::vec2> StarOutline(float outer, float inner)
{
    std::vector<glm::vec2> points;
    for (int i = 0; i < 10; ++i)
    {
        const float a = kPi / 2 + kPi * float(i) / 5.0f;
        points.push_back((i % 2 == 0 ? outer : inner) * glm::vec2(std::cos(a), std::sin(a)));
    }
    return points;
}

// Each case builds its body around the origin and sets where the face goes; the face itself is
// added once, after the switch. A shape added without a case would come out as a face with no
// body.
Mesh MakeBody(PieceShape shape)
{
    Mesh body;
    // The jelly uses these two as they are; the other cases set their own.
    float frontZ = -0.475f;
    float eyeY = 0.13f;
    switch (shape)
    {
    case PieceShape::Jelly:
        body = Shapes::Ellipsoid({0.48f, 0.5f, 0.46f}, 18, 9, JellyShape);
        break;
    case PieceShape::Cat:
    {
        body = Shapes::Ellipsoid({0.47f, 0.46f, 0.45f}, 16, 9, JellyShape);
        const Mesh ear = Shapes::Cylinder(0.15f, 0.0f, 0.26f, 6, false);
        // A positive turn about z tips the top toward negative x, so the left ear leans left, and
        // the right one takes the opposite sign.
        body.Append(ear, At({-0.25f, 0.43f, 0}, {0, 0, 24}));
        body.Append(ear, At({0.25f, 0.43f, 0}, {0, 0, -24}));
        // The tail curls up behind.
        body.Append(Shapes::Capsule(0.06f, 0.34f, 6, 4), At({0.3f, 0.02f, 0.4f}, {-30, 0, -35}));
        eyeY = 0.1f;
        frontZ = -0.45f;
        break;
    }
    case PieceShape::Block:
        body = Shapes::RoundedBox({0.86f, 0.9f, 0.82f}, 0.2f, 2);
        frontZ = -0.41f;
        eyeY = 0.14f;
        break;
    case PieceShape::Gem:
    {
        // A cut stone: a pointed pavilion under a flat-topped crown, all in facets.
        body = Shapes::Cylinder(0.05f, 0.46f, 0.5f, 8, false);
        // The crown's wide end has the pavilion's 0.46 radius. The pavilion is 0.5 high and the
        // crown 0.3, so a centre 0.25 + 0.15 = 0.4 up makes them meet at the girdle.
        body.Append(Shapes::Cylinder(0.46f, 0.3f, 0.3f, 8, true), At({0, 0.4f, 0}));
        // Half of one 45 degree facet, which brings a flat side to the front for the face and the
        // emblem instead of an edge.
        body = Moved(body, At({0, -0.08f, 0}, {0, 22.5f, 0}));
        frontZ = -0.405f;
        eyeY = 0.14f;
        break;
    }
    case PieceShape::Bear:
    {
        body = Shapes::Ellipsoid({0.48f, 0.48f, 0.46f}, 16, 9, JellyShape);
        const Mesh ear = Shapes::Sphere(0.14f, 6, 4);
        body.Append(ear, At({-0.31f, 0.37f, 0.02f}));
        body.Append(ear, At({0.31f, 0.37f, 0.02f}));
        // The snout, with the smile on it.
        body.Append(Shapes::Ellipsoid({0.15f, 0.1f, 0.08f}, 6, 4), At({0, 0.03f, -0.43f}));
        // The snout reaches forward to -0.43 - 0.08 = -0.51, and the smile is placed at -0.525,
        // just in front of it.
        frontZ = -0.5f;
        eyeY = 0.17f;
        break;
    }
    case PieceShape::Ghost:
    {
        body = Shapes::Ellipsoid({0.42f, 0.56f, 0.42f}, 16, 10, GhostShape);
        const Mesh arm = Shapes::Capsule(0.07f, 0.12f, 6, 2);
        body.Append(arm, At({-0.44f, -0.02f, 0}, {0, 0, 55}));
        body.Append(arm, At({0.44f, -0.02f, 0}, {0, 0, -55}));
        frontZ = -0.42f;
        eyeY = 0.18f;
        break;
    }
    case PieceShape::Bunny:
    {
        body = Shapes::Ellipsoid({0.46f, 0.44f, 0.44f}, 16, 9, JellyShape);
        // Moved before the ears are added, so their positions are given against the lowered body.
        body = Moved(body, At({0, -0.05f, 0}));
        const Mesh ear = Shapes::Ellipsoid({0.09f, 0.24f, 0.06f}, 7, 4);
        body.Append(ear, At({-0.16f, 0.55f, 0.04f}, {0, 0, 10}));
        body.Append(ear, At({0.16f, 0.55f, 0.04f}, {0, 0, -10}));
        frontZ = -0.445f;
        eyeY = 0.08f;
        break;
    }
    case PieceShape::Star:
    {
        // A plump five-pointed star standing on two points, its edges softened by a second smaller layer.
        body = Shapes::Polygon(StarOutline(0.58f, 0.3f), 0.3f);
        // Moved toward the front by half the layer's depth, 0.15 of 0.3. The second layer does the
        // same with 0.21 of 0.42, so a change of depth needs a change of offset.
        body = Moved(body, At({0, 0.02f, -0.15f}));
        body.Append(Shapes::Polygon(StarOutline(0.46f, 0.24f), 0.42f), At({0, 0.02f, -0.21f}));
        frontZ = -0.22f;
        eyeY = 0.08f;
        break;
    }
    case PieceShape::Chick:
    {
        body = Shapes::Ellipsoid({0.45f, 0.47f, 0.44f}, 16, 9, SquatShape);
        // A beak, a tuft of three feathers and two little wings.
        body.Append(Shapes::Cylinder(0.08f, 0.0f, 0.14f, 6, false), At({0, 0.04f, -0.49f}, {-90, 0, 0}));
        const Mesh feather = Shapes::Cylinder(0.05f, 0.0f, 0.16f, 5, false);
        body.Append(feather, At({0, 0.52f, 0}));
        body.Append(feather, At({-0.07f, 0.5f, 0}, {0, 0, 25}));
        body.Append(feather, At({0.07f, 0.5f, 0}, {0, 0, -25}));
        const Mesh wing = Shapes::Ellipsoid({0.07f, 0.16f, 0.12f}, 6, 4);
        body.Append(wing, At({-0.45f, -0.04f, 0}, {0, 0, 25}));
        body.Append(wing, At({0.45f, -0.04f, 0}, {0, 0, -25}));
        frontZ = -0.44f;
        eyeY = 0.16f;
        break;
    }
    case PieceShape::Frog:
    {
        body = Shapes::Ellipsoid({0.52f, 0.38f, 0.47f}, 16, 8, SquatShape);
        body = Moved(body, At({0, -0.08f, 0}));
        // The eyes sit on two bumps on top of the head.
        const Mesh bump = Shapes::Sphere(0.15f, 7, 4);
        body.Append(bump, At({-0.22f, 0.3f, -0.12f}));
        body.Append(bump, At({0.22f, 0.3f, -0.12f}));
        frontZ = -0.4f;
        eyeY = 0.0f;
        break;
    }
    case PieceShape::Cloud:
    {
        // Puffs around a core.
        body = Shapes::Ellipsoid({0.44f, 0.36f, 0.4f}, 12, 7);
        const Mesh puff = Shapes::Sphere(0.24f, 7, 4);
        body.Append(puff, At({-0.32f, -0.06f, 0}));
        body.Append(puff, At({0.32f, -0.06f, 0}));
        body.Append(Shapes::Sphere(0.26f, 7, 4), At({-0.12f, 0.26f, 0.02f}));
        body.Append(Shapes::Sphere(0.22f, 7, 4), At({0.17f, 0.22f, 0.04f}));
        // The shift comes last here, so the puffs move down with the core.
        body = Moved(body, At({0, -0.04f, 0}));
        frontZ = -0.4f;
        eyeY = 0.06f;
        break;
    }
    case PieceShape::Pudding:
    {
        // A flan on a plate: a frustum with a rounded top and a cherry.
        body = Shapes::Cylinder(0.48f, 0.36f, 0.66f, 16, false);
        // The frustum is 0.66 high, so after this shift it spans -0.41 to 0.25. The rounded top
        // and the plate are placed at those two heights and must follow if it changes.
        body = Moved(body, At({0, -0.08f, 0}));
        body.Append(Shapes::Ellipsoid({0.36f, 0.1f, 0.36f}, 16, 5), At({0, 0.25f, 0}));
        body.Append(Shapes::Sphere(0.1f, 8, 5), At({0, 0.38f, 0}));
        body.Append(Shapes::Disc(0.5f, 16), At({0, -0.41f, 0}, {180, 0, 0}));
        frontZ = -0.415f;
        eyeY = 0.08f;
        break;
    }
    case PieceShape::Robot:
    {
        body = Shapes::RoundedBox({0.8f, 0.82f, 0.76f}, 0.14f, 1);
        body = Moved(body, At({0, -0.04f, 0}));
        // An antenna with a ball, and a bolt on either side.
        body.Append(Shapes::Cylinder(0.025f, 0.025f, 0.16f, 6, false), At({0, 0.44f, 0}));
        body.Append(Shapes::Sphere(0.07f, 6, 3), At({0, 0.55f, 0}));
        const Mesh bolt = Shapes::Cylinder(0.09f, 0.09f, 0.08f, 6, true);
        // Turned a quarter about z, the bolt lies sideways. It runs from 0.39 to 0.47 out from the
        // middle, and its inner end is sunk 0.01 into the box, which is 0.4 wide to each side.
        body.Append(bolt, At({-0.43f, 0.02f, 0}, {0, 0, 90}));
        body.Append(bolt, At({0.43f, 0.02f, 0}, {0, 0, 90}));
        frontZ = -0.39f;
        eyeY = 0.12f;
        break;
    }
    }
    // Paint comes before the face is added; the other way round it would wipe out the dark ink of
    // the eyes and smile. White leaves the body's colour to the renderer.
    body.Paint(glm::vec4(1));
    Mesh face = Face(frontZ, eyeY);
    body.Append(face);
    body.Changed();
    return body;
}
} // namespace

const std::shared_ptr<engine::Mesh>& PieceArt::Body(PieceShape shape)
{
    // The returned reference points into this map. Entries of a std::map stay where they are when
    // others are added, so it remains valid as more shapes are built. An edit to a returned mesh
    // would show on each piece of that shape.
    static std::map<PieceShape, std::shared_ptr<Mesh>> bodies;
    auto& body = bodies[shape];
    if (!body)
    {
        body = std::make_shared<Mesh>(MakeBody(shape));
    }
    return body;
}

const std::shared_ptr<engine::Mesh>& PieceArt::EmblemMesh(Emblem emblem)
{
    static std::map<Emblem, std::shared_ptr<Mesh>> emblems;
    auto& mesh = emblems[emblem];
    if (!mesh)
    {
        mesh = std::make_shared<Mesh>(Shapes::Polygon(Outline(emblem), 0.04f));
        mesh->Changed();
    }
    return mesh;
}

const std::shared_ptr<engine::Material>& PieceArt::BodyMaterial()
{
    static const std::shared_ptr<engine::Material> material = []
    {
        auto made = std::make_shared<engine::Material>();
        made->Gloss = 0.85f;
        made->HighlightSize = 0.35f;
        made->Softness = 0.6f;
        made->Rim = 0.35f;
        return made;
    }();
    return material;
}

const std::shared_ptr<engine::Material>& PieceArt::SatinMaterial()
{
    static const std::shared_ptr<engine::Material> material = []
    {
        // Starts as a copy of the body material, so Rim and other values not set here follow it,
        // while the changes below leave the original as it was.
        auto made = std::make_shared<engine::Material>(*BodyMaterial());
        made->Gloss = 0.45f;
        made->HighlightSize = 0.7f;
        made->Softness = 0.95f;
        return made;
    }();
    return material;
}

const std::shared_ptr<engine::Material>& PieceArt::EmblemMaterial()
{
    static const std::shared_ptr<engine::Material> material = []
    {
        auto made = std::make_shared<engine::Material>();
        made->Gloss = 0.3f;
        made->Rim = 0;
        made->Softness = 0.9f;
        return made;
    }();
    return material;
}

// The root's origin is the level the piece stands on. Calling this twice on one root would add a
// second set of children.
void PieceArt::Build(engine::SceneObject& root, PieceShape shape, int kind)
{
    const PieceKind& look = Theme::Kind(kind);
    engine::SceneObject& body = root.CreateChild("Body");
    // Body meshes are built around their middle, so they are lifted: the block is 0.9 high and
    // rests exactly on the root's level.
    body.GetTransform().SetLocalPosition({0, 0.45f, 0});
    auto& bodyRenderer = body.AddComponent<engine::MeshRenderer>(
        Body(shape), shape == PieceShape::Pudding ? SatinMaterial() : BodyMaterial());
    bodyRenderer.SetColor(Theme::KindColor(kind));

    engine::SceneObject& emblem = body.CreateChild("Emblem");
    // On the belly, turned to follow the curve of the body there.
    const BodyFit fit = FitOf(shape);
    // The emblem is a child of the body, so this position is in body space and the mark follows
    // when the body moves, turns or is scaled. Outlines are about one unit across, so the default
    // scale of 0.26 gives a mark about 0.26 wide.
    emblem.GetTransform().SetLocalPosition(fit.EmblemAt);
    emblem.GetTransform().SetLocalScale(glm::vec3(fit.EmblemScale));
    emblem.GetTransform().SetLocalEulerAngles({fit.EmblemTilt, 0, 0});
    auto& emblemRenderer = emblem.AddComponent<engine::MeshRenderer>(EmblemMesh(look.Mark), EmblemMaterial());
    emblemRenderer.SetColor(look.DarkMark ? glm::vec4(0.25f, 0.2f, 0.3f, 1) : glm::vec4(1));
    if (!look.DarkMark)
    {
        // A white mark faces down the belly, away from the high sun; a little glow of its own keeps it white.
        emblemRenderer.Overrides.Emission = glm::vec3(0.3f);
    }

    // A child of the root and not of the body, so the shadow stays on the ground when the body
    // alone is moved.
    engine::SceneObject& shadow = root.CreateChild("Shadow");
    // Slightly raised, so that it does not share a plane with a floor at the root's height.
    shadow.GetTransform().SetLocalPosition({0, 0.01f, 0});
    auto& blob = shadow.AddComponent<engine::ContactShadow>();
    blob.Radius = fit.Shadow;
    blob.Strength = 0.4f;
}

} // namespace content
