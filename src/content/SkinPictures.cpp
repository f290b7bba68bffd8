#include "content/SkinPictures.h"

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "engine/scene/Resources.h"
#include "engine/scene/World.h"
#include "framework/Const.h"
#include "framework/Global.h"
#include "services/SkinService.h"

namespace content
{
namespace
{
// Far below the board and past the main camera's far plane, so neither sees the other.
constexpr glm::vec3 kStudio{0, -5000, 0};
// A layer of the studio's own: each of its cameras draws its one piece, not the whole scene.
constexpr int kStudioLayer = 11;
constexpr float kSpacing = 20;
constexpr int kPicturePixels = 256;

struct Coverage
{
    std::weak_ptr<engine::Texture> Picture;
    glm::vec2 Rows;
};
std::vector<Coverage>& Coverages()
{
    static std::vector<Coverage> coverages;
    return coverages;
}

// The rows of a drawn picture that the piece covers, as fractions of its height from the bottom. A pixel
// counts from half opacity, so the soft edge of the contact shadow does not widen the span.
glm::vec2 CoveredRows(const engine::RenderTexture& target)
{
    const std::vector<uint8_t> alpha = target.ReadAlpha();
    const int width = target.Width();
    const int height = target.Height();
    int top = height;
    int bottom = -1;
    for (int y = 0; y < height; ++y)
    {
        const auto row = alpha.begin() + static_cast<long>(y) * width;
        if (std::any_of(row, row + width, [](uint8_t a) { return a >= 128; }))
        {
            top = std::min(top, y);
            bottom = y;
        }
    }
    if (bottom < 0)
    {
        return {0, 1};
    }
    return {1 - static_cast<float>(bottom + 1) / static_cast<float>(height),
            1 - static_cast<float>(top) / static_cast<float>(height)};
}

// The skins whose pictures are drawn and registered, and the drawing context they were drawn in: the pictures
// outlive the scene, so a stage reloaded after a clear shows them without drawing thirteen pieces again.
struct Pictured
{
    unsigned Generation = 0;
    std::set<int> Skins;
};

Pictured& PicturedSkins()
{
    static Pictured pictured;
    if (pictured.Generation != engine::RenderSystem::ContextGeneration())
    {
        pictured = {engine::RenderSystem::ContextGeneration(), {}};
    }
    return pictured;
}

// Measures what each picture covers, remembers its skin as pictured and removes the studio once every one of
// its cameras has drawn.
class SkinPictureStudio : public engine::Component
{
public:
    std::vector<int> Skins;

    void OnFrame() override
    {
        const std::vector<engine::Camera*> cameras = Object().GetComponentsInChildren<engine::Camera>();
        for (const engine::Camera* camera : cameras)
        {
            if (camera->DrawnCount == 0)
            {
                return;
            }
        }
        std::vector<Coverage>& coverages = Coverages();
        std::erase_if(coverages, [](const Coverage& coverage) { return coverage.Picture.expired(); });
        for (const engine::Camera* camera : cameras)
        {
            if (camera->Target)
            {
                coverages.push_back({camera->Target->ColorTexture(), CoveredRows(*camera->Target)});
            }
        }
        PicturedSkins().Skins.insert(Skins.begin(), Skins.end());
        engine::World::I().Destroy(Object());
    }
};

void SetLayerInChildren(engine::SceneObject& object, int layer)
{
    object.SetLayer(layer);
    for (engine::Transform* child : object.GetTransform().Children())
    {
        SetLayerInChildren(child->Object(), layer);
    }
}

std::string PicturePath(const std::string& name)
{
    return std::string(framework::ResourcesData::SkinThumbPath) + "/" + name;
}
} // namespace

std::optional<glm::vec2> SkinPictureRows(const engine::Texture* picture)
{
    for (const Coverage& coverage : Coverages())
    {
        if (!coverage.Picture.expired() && coverage.Picture.lock().get() == picture)
        {
            return coverage.Rows;
        }
    }
    return std::nullopt;
}

PiecePreview MakePiecePreview(engine::SceneObject& parent, int skinId, int kind)
{
    PiecePreview preview;
    engine::SceneObject& root = parent.CreateChild(fmt::format("Preview {:02}", skinId));
    preview.Root = &root;
    const std::string path =
        framework::Const::FormatPath(framework::Const::PiecesPath, fmt::format("Skin {:02}/Piece {:02}", skinId, kind));
    if (const engine::Template* piece = engine::Resources::FindTemplate(path))
    {
        engine::SceneObject& made = engine::Resources::Instantiate(*piece, &root);
        // Turned a little, so the picture shows the shape's depth.
        made.GetTransform().SetLocalEulerAngles({0, -18, 0});
    }
    engine::SceneObject& cameraObject = root.CreateChild("Camera");
    cameraObject.GetTransform().SetLocalPosition({0, 0.85f, -3.0f});
    cameraObject.GetTransform().SetLocalEulerAngles({6, 0, 0});
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.FieldOfView = 30;
    camera.NearClip = 0.5f;
    camera.FarClip = 12;
    camera.Background = {0, 0, 0, 0};
    preview.Camera = &cameraObject;
    return preview;
}

void MakeSkinPictureStudio()
{
    const std::vector<data::game::SkinDTO> skins = services::SkinService::I().GetAllSkins();
    const std::set<int>& pictured = PicturedSkins().Skins;
    if (std::all_of(skins.begin(), skins.end(),
                    [&](const data::game::SkinDTO& skin) { return pictured.contains(skin.SkinId); }))
    {
        return;
    }
    engine::SceneObject& studio = engine::World::I().CreateObject("SkinPictureStudio");
    studio.GetTransform().SetPosition(kStudio);
    auto& keeper = studio.AddComponent<SkinPictureStudio>();
    for (size_t i = 0; i < skins.size(); ++i)
    {
        const data::game::SkinDTO& skin = skins[i];
        if (pictured.contains(skin.SkinId))
        {
            continue;
        }
        keeper.Skins.push_back(skin.SkinId);
        // Each skin in another of the twelve colours, so that the list reads as a set of different pieces.
        const int kind = static_cast<int>(i % 12) + 1;
        PiecePreview preview = MakePiecePreview(studio, skin.SkinId, kind);
        preview.Root->GetTransform().SetLocalPosition({kSpacing * static_cast<float>(i), 0, 0});
        std::shared_ptr<engine::RenderTexture> target = engine::RenderTexture::Create(kPicturePixels, kPicturePixels);
        engine::Camera& camera = *preview.Camera->GetComponent<engine::Camera>();
        camera.Target = target;
        camera.CullingMask = 1u << kStudioLayer;
        SetLayerInChildren(*preview.Root, kStudioLayer);
        for (const std::string* name : {&skin.ListThumbName, &skin.GiftImageName, &skin.SideButtonImageName})
        {
            if (!name->empty())
            {
                engine::Resources::Register<engine::Texture>(PicturePath(*name), target->ColorTexture());
            }
        }
    }
}

} // namespace content
