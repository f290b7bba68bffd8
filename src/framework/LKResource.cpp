/*
 * Loads assets by path for the game. Clips, controllers, materials, textures and text go through
 * Load<T>(), while templates and fonts do their own lookup, report a miss as an error line and
 * return null. Sprites are made from a loaded texture, and text assets first register the loader
 * they depend on.
 */
#include "framework/LKResource.h"

#include <fstream>
#include <sstream>

#include "engine/audio/AudioClip.h"
#include "engine/motion/AnimatorController.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/ui/Font.h"

#include "engine/Log.h"
#include "framework/Global.h"

namespace framework
{

std::string LKResource::FullPath(std::string_view path)
{
    return std::string(ResourcesData::BuildInPath) + "/" + std::string(path);
}

void LKResource::ReportMissing(std::string_view full)
{
    engine::Log::Error(std::string("ロードに失敗しました: ") + std::string(full) + "がありません");
}

// The load type has no effect here; null tells the caller that the template was not found.
const engine::Template* LKResource::LoadTemplate(std::string_view path, LoadType)
{
    const std::string full = FullPath(path);
    const engine::Template* found = engine::Resources::FindTemplate(full);
    if (!found)
    {
        ReportMissing(full);
    }
    return found;
}

std::shared_ptr<engine::AudioClip> LKResource::LoadAudioClip(std::string_view path, LoadType loadType)
{
    return Load<engine::AudioClip>(path, loadType);
}

std::shared_ptr<engine::AnimatorController> LKResource::LoadAnimatorController(std::string_view path, LoadType loadType)
{
    return Load<engine::AnimatorController>(path, loadType);
}

std::shared_ptr<engine::Material> LKResource::LoadMaterial(std::string_view path, LoadType loadType)
{
    return Load<engine::Material>(path, loadType);
}

std::shared_ptr<engine::Texture> LKResource::LoadTexture(std::string_view path, LoadType loadType)
{
    return Load<engine::Texture>(path, loadType);
}

engine::Sprite LKResource::LoadSprite(std::string_view path, LoadType loadType)
{
    return engine::Sprite::Whole(LoadTexture(path, loadType));
}

std::shared_ptr<engine::Font> LKResource::LoadFont(std::string_view path, LoadType)
{
    // The font is looked up by the bare path; the folder prefix appears only in the error text.
    std::shared_ptr<engine::Font> font = engine::Font::Named(path);
    if (!font)
    {
        ReportMissing(FullPath(path));
    }
    return font;
}

std::shared_ptr<TextAsset> LKResource::LoadTextAsset(std::string_view path, LoadType loadType)
{
    // A static local's initialiser runs once, even with several threads, so the loader is
    // registered before the first Load<TextAsset>() below and not again.
    static const bool registered = []
    {
        engine::Resources::SetLoader<TextAsset>(
            [](std::string_view assetPath) -> std::shared_ptr<TextAsset>
            {
                // The empty entry lets a path that already carries its extension match as it is.
                const auto file = engine::Resources::FindFile(assetPath, {"", ".txt", ".json", ".tsv"});
                if (file.empty())
                {
                    return nullptr;
                }
                // Binary mode keeps the bytes as stored, so Windows line endings reach the reader
                // unchanged.
                std::ifstream stream(file, std::ios::binary);
                std::stringstream text;
                text << stream.rdbuf();
                return std::make_shared<TextAsset>(TextAsset{text.str()});
            });
        return true;
    }();
    (void)registered;
    return Load<TextAsset>(path, loadType);
}

} // namespace framework
