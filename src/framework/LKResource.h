// Loads the game's assets from the built-in resource folder "BuildIn"; a missing asset is an error line
// and a null result, never a crash.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Resources.h"
#include "engine/ui/Image.h"

namespace engine
{
struct AnimatorController;
class AudioClip;
class Font;
class Material;
class Texture;
} // namespace engine

namespace framework
{

// The text of a file of the asset folder.
struct TextAsset
{
    std::string Text;
};

class LKResource
{
public:
    enum class LoadType
    {
        AssetBundle = 0,
        BuildIn = 1,
        Encrypt = 2,
        WorkSpace = 3,
    };

    // "BuildIn/" + path; `loadType` is not consulted: every load reads the built-in folder.
    static std::string FullPath(std::string_view path);

    template <class T>
    static std::shared_ptr<T> Load(std::string_view path, LoadType loadType = LoadType::BuildIn)
    {
        (void)loadType;
        const std::string full = FullPath(path);
        std::shared_ptr<T> asset = engine::Resources::Load<T>(full);
        if (!asset)
        {
            ReportMissing(full);
        }
        return asset;
    }

    // A template (a builder of an object tree); null with the error line when there is none.
    static const engine::Template* LoadTemplate(std::string_view path, LoadType loadType = LoadType::BuildIn);

    static std::shared_ptr<engine::AudioClip> LoadAudioClip(std::string_view path, LoadType loadType);
    // Materials are registered by the content under their paths.
    static std::shared_ptr<engine::Material> LoadMaterial(std::string_view path, LoadType loadType);
    // "name" or "name@WxH" for an SVG drawn at that size.
    static std::shared_ptr<engine::Texture> LoadTexture(std::string_view path, LoadType loadType);
    // The whole picture as a sprite; an empty sprite with the error line when it is missing.
    static engine::Sprite LoadSprite(std::string_view path, LoadType loadType);
    static std::shared_ptr<engine::Font> LoadFont(std::string_view path, LoadType loadType);
    // States registered as one set under the path.
    static std::shared_ptr<engine::AnimatorController> LoadAnimatorController(std::string_view path, LoadType loadType);
    // A text file of the asset folder (".txt", ".json", ".tsv").
    static std::shared_ptr<TextAsset> LoadTextAsset(std::string_view path, LoadType loadType);

    static void ReportMissing(std::string_view full);
};

} // namespace framework
