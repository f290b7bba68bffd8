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
        for (int i = 0; i < 40; ++i)
        {
            const float t = 2 * kPi * float(i) / 40.0f;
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
            const float a = kPi / 2 + kPi * float(i) / 5.0f;
            const float r = i % 2 == 0 ? 0.55f : 0.23f;
            points.push_back(r * glm::vec2(std::cos(a), std::sin(a)));
        }
        return points;
    }
    case Emblem::Leaf:
    {
        std::vector<glm::vec2> points;
        for (int i = 0; i <= 12; ++i)
        {
            const float t = float(i) / 12.0f;
            points.push_back({0.28f * std::sin(kPi * t), -0.5f + t});
        }
        for (int i = 11; i > 0; --i)
        {
            const float t = float(i) / 12.0f;
            points.push_back({-0.28f * std::sin(kPi * t) * (0.8f + 0.2f * t), -0.5f + t});
        }
        return points;
    }
    case Emblem::Plus:
        return {{-0.15f, -0.5f}, {0.15f, -0.5f}, {0.15f, -0.15f}, {0.5f, -0.15f}, {0.5f, 0.15f},   {0.15f, 0.15f},
                {0.15f, 0.5f},   {-0.15f, 0.5f}, {-0.15f, 0.15f}, {-0.5f, 0.15f}, {-0.5f, -0.15f}, {-0.15f, -0.15f}};
    case Emblem::Drop:
    {
        // The round bottom from upper left around to upper right, then the point on top.
        std::vector<glm::vec2> points = Circle(0.33f, 20, {0, -0.12f}, kPi / 2 + 0.6f, 2 * kPi - 1.2f);
        points.push_back(glm::vec2(0, -0.12f) + 0.33f * glm::vec2(std::cos(kPi / 2 - 0.6f), std::sin(kPi / 2 - 0.6f)));
        points.push_back({0, 0.55f});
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
            const float c = std::cos(kPi / 4);
            p = glm::vec2(p.x * c - p.y * c, p.x * c + p.y * c);
        }
        return plus;
    }
    case Emblem::Ring:
        return Circle(0.45f, 24);
    case Emblem::Moon:
    {
        std::vector<glm::vec2> points;
        for (int i = 0; i <= 16; ++i)
        {
            const float a = kPi / 2 + kPi * float(i) / 16.0f;
            points.push_back(0.5f * glm::vec2(std::cos(a), std::sin(a)));
        }
        for (int i = 15; i > 0; --i)
        {
            const float a = kPi / 2 + kPi * float(i) / 16.0f;
            points.push_back(glm::vec2(0.12f, 0) + glm::vec2(0.3f * std::cos(a), 0.5f * std::sin(a)));
        }
        return points;
    }
    case Emblem::Bolt:
        return {{0.1f, 0.55f}, {-0.32f, -0.02f}, {-0.02f, -0.02f}, {-0.14f, -0.55f}, {0.32f, 0.08f}, {0.02f, 0.08f}};
    }
    return Circle(0.4f, 16);
}

// The body's silhouette as a deformation of an ellipsoid: a soft round blob, flatter underneath.
glm::vec3 JellyShape(const glm::vec3& p)
{
    glm::vec3 q = p;
    const float t = std::clamp(p.y / 0.46f, -1.0f, 1.0f);
    const float widen = 1.0f + 0.12f * (1.0f - t) * 0.5f;
    q.x *= widen;
    q.z *= widen;
    if (q.y < -0.28f)
    {
        q.y = -0.28f - (-0.28f - q.y) * 0.35f;
    }
    return q;
}

Mesh Face(float frontZ, float eyeY)
{
    Mesh face;
    const Mesh eye = Shapes::Ellipsoid({0.055f, 0.07f, 0.04f}, 10, 6);
    face.Append(eye, glm::translate(glm::mat4(1), {-0.15f, eyeY, frontZ}), kFaceInk);
    face.Append(eye, glm::translate(glm::mat4(1), {0.15f, eyeY, frontZ}), kFaceInk);
    // A small smile: an arc drawn as a thin prism.
    std::vector<glm::vec2> smile;
    for (int i = 0; i <= 8; ++i)
    {
        const float a = kPi * 1.15f + kPi * 0.7f * float(i) / 8.0f;
        smile.push_back(0.09f * glm::vec2(std::cos(a), std::sin(a)));
    }
    for (int i = 8; i >= 0; --i)
    {
        const float a = kPi * 1.15f + kPi * 0.7f * float(i) / 8.0f;
        smile.push_back(0.065f * glm::vec2(std::cos(a), std::sin(a)));
    }
    face.Append(Shapes::Polygon(smile, 0.03f), glm::translate(glm::mat4(1), {0, eyeY - 0.07f, frontZ - 0.025f}),
                kFaceInk);
    return face;
}

Mesh MakeBody(PieceShape shape)
{
    Mesh body = Shapes::Ellipsoid({0.48f, 0.5f, 0.46f}, 22, 12, JellyShape);
    body.Paint(glm::vec4(1));
    float frontZ = -0.475f;
    float eyeY = 0.13f;
    switch (shape)
    {
    case PieceShape::Cat:
    {
        const Mesh ear = Shapes::Cylinder(0.14f, 0.0f, 0.24f, 10, false);
        body.Append(ear, glm::rotate(glm::translate(glm::mat4(1), {-0.27f, 0.42f, 0}), 0.35f, {0, 0, 1}));
        body.Append(ear, glm::rotate(glm::translate(glm::mat4(1), {0.27f, 0.42f, 0}), -0.35f, {0, 0, 1}));
        break;
    }
    case PieceShape::Bear:
    {
        const Mesh ear = Shapes::Sphere(0.13f, 12, 8);
        body.Append(ear, glm::translate(glm::mat4(1), {-0.3f, 0.36f, 0.02f}));
        body.Append(ear, glm::translate(glm::mat4(1), {0.3f, 0.36f, 0.02f}));
        break;
    }
    default:
        break;
    }
    Mesh face = Face(frontZ, eyeY);
    body.Append(face);
    body.Changed();
    return body;
}
} // namespace

const std::shared_ptr<engine::Mesh>& PieceArt::Body(PieceShape shape)
{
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

void PieceArt::Build(engine::SceneObject& root, PieceShape shape, int kind)
{
    const PieceKind& look = Theme::Kind(kind);
    engine::SceneObject& body = root.CreateChild("Body");
    body.GetTransform().SetLocalPosition({0, 0.45f, 0});
    auto& bodyRenderer = body.AddComponent<engine::MeshRenderer>(Body(shape), BodyMaterial());
    bodyRenderer.SetColor(Theme::KindColor(kind));

    engine::SceneObject& emblem = body.CreateChild("Emblem");
    // On the belly, turned to follow the curve of the body there.
    emblem.GetTransform().SetLocalPosition({0, -0.19f, -0.485f});
    emblem.GetTransform().SetLocalScale(glm::vec3(0.2f));
    emblem.GetTransform().SetLocalEulerAngles({-18, 0, 0});
    auto& emblemRenderer = emblem.AddComponent<engine::MeshRenderer>(EmblemMesh(look.Mark), EmblemMaterial());
    emblemRenderer.SetColor(look.DarkMark ? glm::vec4(0.25f, 0.2f, 0.3f, 1) : glm::vec4(1));

    engine::SceneObject& shadow = root.CreateChild("Shadow");
    shadow.GetTransform().SetLocalPosition({0, 0.01f, 0});
    auto& blob = shadow.AddComponent<engine::ContactShadow>();
    blob.Radius = {0.5f, 0.42f};
    blob.Strength = 0.4f;
}

} // namespace content
