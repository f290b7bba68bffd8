// Resources by path: templates (builders of object trees), and assets that a loader makes from files under
// the asset root (pictures, sounds, meshes).
//
// Paths are relative and use "/" ("Prefabs/Popup/CmnPopup"). Names come from downloaded data too, so a path
// that is absolute or climbs with ".." is treated as missing.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

namespace engine
{

class SceneObject;

// Makes an object tree under `parent` (null: at the root of the active scene) and returns its root.
using TemplateBuilder = std::function<SceneObject&(SceneObject* parent)>;

struct Template
{
    std::string Path;
    TemplateBuilder Build;
};

class Resources
{
public:
    static bool IsSafePath(std::string_view path);

    static void RegisterTemplate(const std::string& path, TemplateBuilder builder);
    // Null when no template has that path.
    static const Template* FindTemplate(std::string_view path);
    // Builds the template; OnCreated of everything it made has run when this returns. The root remembers the
    // template's path, so the tree can be made again (a copy as the template made it).
    static SceneObject& Instantiate(const Template& source, SceneObject* parent = nullptr);

    // The folder that file-backed assets are read from.
    static void SetAssetRoot(std::filesystem::path root) { AssetRootRef() = std::move(root); }
    static const std::filesystem::path& AssetRoot() { return AssetRootRef(); }
    // The file for an asset path, or empty when the path is unsafe or nothing is there.
    static std::filesystem::path FindFile(std::string_view path, std::initializer_list<std::string_view> extensions);

    // How assets of type T are made: an explicit entry for the path wins, else the type's loader.
    template <class T>
    static void SetLoader(std::function<std::shared_ptr<T>(std::string_view path)> loader)
    {
        Loaders()[std::type_index(typeid(T))] = [loader](std::string_view path) -> std::shared_ptr<void>
        { return loader(path); };
    }
    template <class T>
    static void Register(const std::string& path, std::shared_ptr<T> asset)
    {
        Pinned()[Key{std::type_index(typeid(T)), path}] = std::move(asset);
    }

    // The asset, loaded once and shared; null when it is missing or the path is unsafe.
    template <class T>
    static std::shared_ptr<T> Load(std::string_view path)
    {
        return std::static_pointer_cast<T>(LoadAny(std::type_index(typeid(T)), path));
    }

    // Forgets cached assets that nothing else holds any more.
    static void UnloadUnused();

private:
    struct Key
    {
        std::type_index Type;
        std::string Path;
        bool operator<(const Key& other) const { return Type != other.Type ? Type < other.Type : Path < other.Path; }
    };
    using AnyLoader = std::function<std::shared_ptr<void>(std::string_view)>;

    static std::shared_ptr<void> LoadAny(std::type_index type, std::string_view path);
    static std::map<Key, std::shared_ptr<void>>& Cache();
    // Registered assets: never unloaded.
    static std::map<Key, std::shared_ptr<void>>& Pinned();
    static std::map<std::type_index, AnyLoader>& Loaders();
    static std::map<std::string, Template, std::less<>>& Templates();
    static std::filesystem::path& AssetRootRef();
};

} // namespace engine
