// The pieces' meshes and materials: a glossy body per skin shape with its face, and an emblem per kind.
// Everything is made once and shared, so that equal parts of all pieces draw together.
#pragma once

#include <memory>
#include <string_view>

#include "content/Theme.h"
#include "engine/scene/SceneObject.h"

namespace engine
{
class Material;
class Mesh;
} // namespace engine

namespace content
{

// The shapes of the skins; every shape keeps the kinds' colours and emblems.
enum class PieceShape
{
    Jelly,
    Cat,
    Block,
    Gem,
    Bear,
    Ghost,
    Bunny,
    Star,
    Chick,
    Frog,
    Cloud,
    Pudding,
    Robot,
};
constexpr int PieceShapeCount = 13;

class PieceArt
{
public:
    // The body with its face, in the body node's space: about one unit tall around y = 0.
    static const std::shared_ptr<engine::Mesh>& Body(PieceShape shape);
    static const std::shared_ptr<engine::Mesh>& EmblemMesh(Emblem emblem);
    static const std::shared_ptr<engine::Material>& BodyMaterial();
    // A softer sheen for straight-sided bodies, on which the glossy highlight would run as one hard stripe.
    static const std::shared_ptr<engine::Material>& SatinMaterial();
    static const std::shared_ptr<engine::Material>& EmblemMaterial();

    // A piece of one kind, about one unit tall with its feet at y = 0, facing -z (toward the camera), with its
    // contact shadow. `root` receives the parts as children.
    static void Build(engine::SceneObject& root, PieceShape shape, int kind);
};

} // namespace content
