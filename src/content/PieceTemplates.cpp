/*
 * Builds the puzzle pieces as small scene trees and registers their builders by path, so that a
 * piece can be found by name. A skin piece is a root with a sway node, a pose node under that and
 * the art under the pose. The root's animator reaches the pose node by path, while the shadow
 * hangs on the root, out of its reach. The piece root is a separate tree: an empty body node, a
 * cover scaled to nothing, and a view that is given the plain skin's template. The cover's meshes
 * and material are made at first use and shared from then on.
 */
#include "content/PieceTemplates.h"

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "content/Theme.h"
#include "engine/motion/StateAnimator.h"
#include "engine/render/ContactShadow.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shapes.h"
#include "engine/scene/Resources.h"
#include "engine/scene/World.h"
#include "engine/ui/Visual.h"
#include "framework/Const.h"
#include "puzzle/views/PieceSkinView.h"
#include "puzzle/views/PieceView.h"

namespace content
{
namespace
{
using engine::Mesh;
namespace Shapes = engine::Shapes;

constexpr float kPi = glm::pi<float>();
// Last part of the plain skin's path. Registration and the lookup in BuildPieceRoot both use it,
// so the two stay in step.
constexpr std::string_view kPlainSkin = "Plain";

// Every skin, by skin id, with the master's name for its pieces.
struct SkinShape
{
    int SkinId;
    PieceShape Shape;
    // Joined with the two-digit kind for a piece's second path, as "cat_04" for kind 4 of skin 2.
    std::string_view MasterName;
};
// The array's size is PieceShapeCount, so a new shape needs its row and a higher count together.
// Too many rows don't compile, but a forgotten one compiles and leaves a last row with id 0, Jelly
// and an empty name. The first row is also the fallback of ShapeOfSkin.
constexpr std::array<SkinShape, PieceShapeCount> kSkins = {{
    {1, PieceShape::Jelly, "jelly"},
    {2, PieceShape::Cat, "cat"},
    {3, PieceShape::Block, "block"},
    {4, PieceShape::Gem, "gem"},
    {5, PieceShape::Bear, "bear"},
    {6, PieceShape::Ghost, "ghost"},
    {7, PieceShape::Bunny, "bunny"},
    {8, PieceShape::Star, "star"},
    {9, PieceShape::Chick, "chick"},
    {10, PieceShape::Frog, "frog"},
    {11, PieceShape::Cloud, "cloud"},
    {12, PieceShape::Pudding, "pudding"},
    {13, PieceShape::Robot, "robot"},
}};

// Lets the builders here take a null parent: the object then goes to the top of the world instead
// of under another one.
engine::SceneObject& MakeRoot(engine::SceneObject* parent, const std::string& name)
{
    return parent ? parent->CreateChild(name) : engine::World::I().CreateObject(name);
}

// The animated poses of a piece, all on its "Sway/Pose" node so that the pick's sway can turn the node
// above it at the same time.
void AddStates(engine::SceneObject& root)
{
    // A path from the root down, so it has to match the node names that MakeSkinFrame gives.
    const std::string pose = "Sway/Pose";
    const glm::vec3 rest(1);
    auto& animator = root.AddComponent<engine::StateAnimator>();
    // All four states key scale, rotation and position, even where a channel only rests, so that
    // no state leaves a channel to whatever the one before it set: "Standing" ends at a height of
    // 1.07 and "Running" tilts by 9 to each side. The looping "Running" has equal first and last
    // keys, at 0 and 0.28, so it repeats without a jump.
    animator.AddState("Idle", engine::ClipBuilder(0.01f)
                                  .Scale(pose, {{0, rest}})
                                  .Rotation(pose, {{0, glm::vec3(0)}})
                                  .Position(pose, {{0, glm::vec3(0)}}));
    // Lifted: it stretches up and stays a little tall while held.
    animator.AddState("Standing", engine::ClipBuilder(0.32f)
                                      .Scale(pose, {{0, glm::vec3(1.06f, 0.92f, 1.06f)},
                                                    {0.1f, glm::vec3(0.88f, 1.16f, 0.88f), engine::Ease::QuadOut},
                                                    {0.32f, glm::vec3(0.95f, 1.07f, 0.95f), engine::Ease::SineInOut}})
                                      .Rotation(pose, {{0, glm::vec3(0)}})
                                      .Position(pose, {{0, glm::vec3(0)}}));
    // In flight: a waddle from side to side with a little bob.
    animator.AddState("Running", engine::ClipBuilder(0.28f)
                                     .Looping()
                                     .Rotation(pose, {{0, glm::vec3(0, 0, 0)},
                                                      {0.07f, glm::vec3(0, 0, 9), engine::Ease::SineOut},
                                                      {0.14f, glm::vec3(0, 0, 0), engine::Ease::SineIn},
                                                      {0.21f, glm::vec3(0, 0, -9), engine::Ease::SineOut},
                                                      {0.28f, glm::vec3(0, 0, 0), engine::Ease::SineIn}})
                                     .Scale(pose, {{0, glm::vec3(0.96f, 1.06f, 0.96f)},
                                                   {0.07f, glm::vec3(1.02f, 0.97f, 1.02f)},
                                                   {0.14f, glm::vec3(0.96f, 1.06f, 0.96f)},
                                                   {0.21f, glm::vec3(1.02f, 0.97f, 1.02f)},
                                                   {0.28f, glm::vec3(0.96f, 1.06f, 0.96f)}})
                                     .Position(pose, {{0, glm::vec3(0)}}));
    // Landed: squashed flat, then a jiggle back to rest.
    animator.AddState("Sitting", engine::ClipBuilder(0.36f)
                                     .Scale(pose, {{0, glm::vec3(1.16f, 0.8f, 1.16f)},
                                                   {0.12f, glm::vec3(0.94f, 1.07f, 0.94f), engine::Ease::QuadOut},
                                                   {0.24f, glm::vec3(1.03f, 0.97f, 1.03f), engine::Ease::SineInOut},
                                                   {0.36f, rest, engine::Ease::SineInOut}})
                                     .Rotation(pose, {{0, glm::vec3(0)}})
                                     .Position(pose, {{0, glm::vec3(0)}}));
    animator.SetEntryState("Idle");
}

// The skin's moving nodes: the sway pivot at the feet, the pose node under it, the art under that.
engine::SceneObject& MakeSkinFrame(engine::SceneObject& root)
{
    engine::SceneObject& sway = root.CreateChild("Sway");
    engine::SceneObject& pose = sway.CreateChild("Pose");
    AddStates(root);
    // The animator comes from AddStates, so that call has to stay before this one; the skin view
    // would otherwise be handed no animator.
    root.AddComponent<puzzle::PieceSkinView>().SetParts(&sway, root.GetComponent<engine::StateAnimator>());
    return pose;
}

// The shadow stays on the ground while the body squashes and sways above it.
void KeepShadowGrounded(engine::SceneObject& root, engine::SceneObject& pose)
{
    // PieceArt::Build makes the shadow among the art, under the pose node, where the scale and
    // tilt keys would deform it with the body. It is found by name, and art without a "Shadow" is
    // left as it is.
    if (engine::SceneObject* shadow = pose.Find("Shadow"))
    {
        shadow->GetTransform().SetParent(&root.GetTransform(), true);
    }
}

// The skin without a kind: the jelly body in the colour of kind 0 and no emblem. Its shadow is
// made directly on the root, so it needs no KeepShadowGrounded. The body mesh is centred on y = 0,
// hence the lift of 0.45 that brings its feet near the ground.
engine::SceneObject& BuildPlainSkin(engine::SceneObject* parent)
{
    engine::SceneObject& root = MakeRoot(parent, "Plain Piece");
    engine::SceneObject& pose = MakeSkinFrame(root);
    engine::SceneObject& body = pose.CreateChild("Body");
    body.GetTransform().SetLocalPosition({0, 0.45f, 0});
    body.AddComponent<engine::MeshRenderer>(PieceArt::Body(PieceShape::Jelly), PieceArt::BodyMaterial())
        .SetColor(Theme::KindColor(0));
    engine::SceneObject& shadow = root.CreateChild("Shadow");
    shadow.GetTransform().SetLocalPosition({0, 0.01f, 0});
    shadow.AddComponent<engine::ContactShadow>().Radius = {0.5f, 0.42f};
    return root;
}

// The cover: a soft sheet draped over the piece, its hem in gentle folds.
glm::vec3 ClothShape(const glm::vec3& p)
{
    glm::vec3 q = p;
    // Runs from -1 at the bottom to 1 at the top; 0.52 is the ellipsoid's half height in ClothMesh
    // and has to change with it. The flare acts on the lower half alone: t = -0.5 widens by 1.04,
    // t = -1 by 1.16.
    const float t = std::clamp(p.y / 0.52f, -1.0f, 1.0f);
    const float flare = 1.0f + 0.16f * std::max(0.0f, -t) * std::max(0.0f, -t);
    q.x *= flare;
    q.z *= flare;
    if (q.y < -0.3f)
    {
        const float angle = std::atan2(p.z, p.x);
        // Depth below -0.3 is pressed to three tenths, so the bottom at -0.52 comes up to -0.366
        // before the wave moves it by up to 0.035. The factor 7 makes seven folds and must stay a
        // whole number, or the hem would break where atan2 jumps from pi to -pi.
        q.y = -0.3f - (-0.3f - q.y) * 0.3f + 0.035f * std::sin(7 * angle);
    }
    return q;
}

const std::shared_ptr<Mesh>& ClothMesh()
{
    static const auto mesh = []
    {
        auto made = std::make_shared<Mesh>(Shapes::Ellipsoid({0.49f, 0.52f, 0.47f}, 24, 12, ClothShape));
        made->Changed();
        return made;
    }();
    return mesh;
}

// Gives steps + 1 points, both ends included. An end angle below the start runs the arc clockwise;
// steps must be above 0, since it divides.
std::vector<glm::vec2> ArcPoints(glm::vec2 centre, float radius, float from, float to, int steps)
{
    std::vector<glm::vec2> points;
    for (int i = 0; i <= steps; ++i)
    {
        const float a = from + (to - from) * float(i) / float(steps);
        points.push_back(centre + radius * glm::vec2(std::cos(a), std::sin(a)));
    }
    return points;
}

// A question mark's hook and stem as one outline, and its dot apart.
const std::shared_ptr<Mesh>& QuestionMarkMesh()
{
    static const auto mesh = []
    {
        const glm::vec2 centre(0, 0.17f);
        const float start = glm::radians(195.0f);
        const float end = glm::radians(-40.0f);
        // The outline goes once round the shape: the outer arc clockwise over the top, four points
        // down and up the stem, then the inner arc back to the start angle. That second arc has
        // its ends swapped for this reason; run the other way, it would make the outline cross
        // itself.
        std::vector<glm::vec2> outline = ArcPoints(centre, 0.26f, start, end, 16);
        for (glm::vec2 p :
             std::initializer_list<glm::vec2>{{0.075f, -0.06f}, {0.075f, -0.15f}, {-0.075f, -0.15f}, {-0.075f, -0.02f}})
        {
            outline.push_back(p);
        }
        const std::vector<glm::vec2> inner = ArcPoints(centre, 0.115f, end, start, 12);
        outline.insert(outline.end(), inner.begin(), inner.end());
        Mesh mark = Shapes::Polygon(outline, 0.04f);
        std::vector<glm::vec2> dot;
        // Stops at 13, because a fifteenth point at the full turn would repeat the first.
        for (int i = 0; i < 14; ++i)
        {
            const float a = 2 * kPi * float(i) / 14.0f;
            dot.push_back(glm::vec2(0, -0.29f) + 0.07f * glm::vec2(std::cos(a), std::sin(a)));
        }
        mark.Append(Shapes::Polygon(dot, 0.04f));
        auto made = std::make_shared<Mesh>(std::move(mark));
        made->Changed();
        return made;
    }();
    return mesh;
}

const std::shared_ptr<engine::Material>& ClothMaterial()
{
    static const auto material = []
    {
        auto made = std::make_shared<engine::Material>();
        made->Color = engine::Rgb(0xAFA9C4);
        made->Gloss = 0.12f;
        made->HighlightSize = 0.6f;
        made->Softness = 0.8f;
        made->Rim = 0.3f;
        made->RimColor = glm::vec3(0.95f, 0.94f, 1.0f);
        return made;
    }();
    return material;
}

void BuildCover(engine::SceneObject& cover)
{
    engine::SceneObject& cloth = cover.CreateChild("Cloth");
    cloth.GetTransform().SetLocalPosition({0, 0.47f, 0});
    cloth.AddComponent<engine::MeshRenderer>(ClothMesh(), ClothMaterial());
    engine::SceneObject& mark = cloth.CreateChild("QuestionMark");
    // The cloth is 0.47 deep, so at -0.49 the mark sits just in front of it on the camera's side.
    // As a child of the cloth it moves along with it.
    mark.GetTransform().SetLocalPosition({0, -0.02f, -0.49f});
    mark.GetTransform().SetLocalScale(glm::vec3(0.62f));
    mark.GetTransform().SetLocalEulerAngles({-8, 0, 0});
    mark.AddComponent<engine::MeshRenderer>(QuestionMarkMesh(), PieceArt::EmblemMaterial()).SetColor(glm::vec4(1));
    // Under the cover rather than the root, so that it vanishes when the cover is scaled to zero.
    engine::SceneObject& shadow = cover.CreateChild("Shadow");
    shadow.GetTransform().SetLocalPosition({0, 0.01f, 0});
    auto& blob = shadow.AddComponent<engine::ContactShadow>();
    blob.Radius = {0.56f, 0.46f};
    blob.Strength = 0.4f;
}

std::string SkinPiecePath(int skinId, int kind)
{
    return framework::Const::FormatPath(framework::Const::PiecesPath,
                                        fmt::format("Skin {:02}/Piece {:02}", skinId, kind));
}
} // namespace

engine::SceneObject& BuildSkinPiece(engine::SceneObject* parent, PieceShape shape, int kind)
{
    engine::SceneObject& root = MakeRoot(parent, fmt::format("Piece {:02}", kind));
    engine::SceneObject& pose = MakeSkinFrame(root);
    PieceArt::Build(pose, shape, kind);
    // Has to follow PieceArt::Build, which makes the shadow that is moved here.
    KeepShadowGrounded(root, pose);
    return root;
}

engine::SceneObject& BuildPieceRoot(engine::SceneObject* parent)
{
    engine::SceneObject& root = MakeRoot(parent, "PieceRoot");
    engine::SceneObject& body = root.CreateChild("PieceScaleOrigin");
    engine::SceneObject& cover = root.CreateChild("HiddenPlaceholderScaleOrigin");
    BuildCover(cover);
    // At zero scale the cover starts out of sight though it is fully built; scaling this node up
    // brings it out.
    cover.GetTransform().SetLocalScale(glm::vec3(0));
    auto& view = root.AddComponent<puzzle::PieceView>();
    // No skin is built here: the body node is still empty when the view gets it, along with the
    // template of the plain one.
    view.SetParts(
        {&body, &cover,
         engine::Resources::FindTemplate(framework::Const::FormatPath(framework::Const::PiecesPath, kPlainSkin))});
    return root;
}

PieceShape ShapeOfSkin(int skinId)
{
    for (const SkinShape& skin : kSkins)
    {
        if (skin.SkinId == skinId)
        {
            return skin.Shape;
        }
    }
    // Reached for ids such as 0 or 14, which match no row, and gives Jelly.
    return kSkins.front().Shape;
}

void RegisterPieceTemplates()
{
    engine::Resources::RegisterTemplate(framework::Const::FormatPath(framework::Const::PiecesPath, kPlainSkin),
                                        [](engine::SceneObject* parent) -> engine::SceneObject&
                                        { return BuildPlainSkin(parent); });
    for (const SkinShape& skin : kSkins)
    {
        // Kinds count from 1 here; kind 0 is the colour of the plain skin.
        for (int kind = 1; kind <= Theme::KindCount; ++kind)
        {
            // Captures shape and kind by value, because the builder is kept and called after the
            // loop's variables are gone.
            const auto build = [shape = skin.Shape, kind](engine::SceneObject* parent) -> engine::SceneObject&
            { return BuildSkinPiece(parent, shape, kind); };
            engine::Resources::RegisterTemplate(SkinPiecePath(skin.SkinId, kind), build);
            // The master's skin_piece rows name the same templates by shape.
            engine::Resources::RegisterTemplate(
                framework::Const::FormatPath(framework::Const::PiecesPath,
                                             fmt::format("{}_{:02}", skin.MasterName, kind)),
                build);
        }
    }
    engine::Resources::RegisterTemplate(std::string(framework::Const::PieceOriginalPath),
                                        [](engine::SceneObject* parent) -> engine::SceneObject&
                                        { return BuildPieceRoot(parent); });
}

} // namespace content
