// Loads the game's assets from the built-in resource folder "BuildIn"; a missing asset is an error line
// and a null result, never a crash.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Resources.h"

namespace framework
{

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

    static void ReportMissing(std::string_view full);
};

} // namespace framework
