/*
 * Resolves paths to templates, files and shared assets, with IsSafePath checked before each
 * lookup. LoadAny tries registered assets, then the cache, then the loader for the type, and
 * FindFile gives loaders the file on disk. The registries are function-local statics, created on
 * first use, so registration does not depend on the order in which source files are initialised.
 * Nothing here locks them.
 */
#include "engine/scene/Resources.h"

#include "engine/scene/World.h"

namespace engine
{

bool Resources::IsSafePath(std::string_view path)
{
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos ||
        path.find('\0') != std::string_view::npos || path.find(':') != std::string_view::npos)
    {
        return false;
    }
    size_t start = 0;
    // The <= lets a trailing slash be seen: "A/" yields "A" and then an empty part, which is
    // refused.
    while (start <= path.size())
    {
        const size_t end = std::min(path.find('/', start), path.size());
        const std::string_view part = path.substr(start, end - start);
        if (part.empty() || part == "." || part == "..")
        {
            return false;
        }
        start = end + 1;
    }
    return true;
}

std::map<Resources::Key, std::shared_ptr<void>>& Resources::Cache()
{
    static std::map<Key, std::shared_ptr<void>> cache;
    return cache;
}

std::map<Resources::Key, std::shared_ptr<void>>& Resources::Pinned()
{
    static std::map<Key, std::shared_ptr<void>> pinned;
    return pinned;
}

std::map<std::type_index, Resources::AnyLoader>& Resources::Loaders()
{
    static std::map<std::type_index, AnyLoader> loaders;
    return loaders;
}

std::map<std::string, Template, std::less<>>& Resources::Templates()
{
    static std::map<std::string, Template, std::less<>> templates;
    return templates;
}

std::filesystem::path& Resources::AssetRootRef()
{
    static std::filesystem::path root;
    return root;
}

void Resources::RegisterTemplate(const std::string& path, TemplateBuilder builder)
{
    // Registering a path again replaces its template in place; pointers from FindTemplate stay
    // valid, as map entries do not move.
    Templates()[path] = Template{path, std::move(builder)};
}

const Template* Resources::FindTemplate(std::string_view path)
{
    if (!IsSafePath(path))
    {
        return nullptr;
    }
    auto found = Templates().find(path);
    return found == Templates().end() ? nullptr : &found->second;
}

SceneObject& Resources::Instantiate(const Template& source, SceneObject* parent)
{
    World& world = World::I();
    world.BeginBatch();
    // Closes the batch on every way out, even when the builder throws. On success that is after
    // the root has its template path.
    struct EndBatch
    {
        World& W;
        ~EndBatch() { W.EndBatch(); }
    } end{world};
    SceneObject& root = source.Build(parent);
    root.SetTemplatePath(source.Path);
    return root;
}

std::filesystem::path Resources::FindFile(std::string_view path, std::initializer_list<std::string_view> extensions)
{
    if (!IsSafePath(path))
    {
        return {};
    }
    const std::filesystem::path base = AssetRoot() / std::filesystem::path(path);
    std::error_code error;
    for (std::string_view extension : extensions)
    {
        std::filesystem::path candidate = base;
        // Appends text to the last name, giving "Icons/Home.svg"; the / operator would start a new
        // folder level.
        candidate += extension;
        // With the error code, a file that cannot be examined counts as absent instead of
        // throwing.
        if (std::filesystem::is_regular_file(candidate, error))
        {
            return candidate;
        }
    }
    return {};
}

std::shared_ptr<void> Resources::LoadAny(std::type_index type, std::string_view path)
{
    if (!IsSafePath(path))
    {
        return nullptr;
    }
    // The type is part of the key, so one path can hold a different asset for each type.
    Key key{type, std::string(path)};
    if (auto pinned = Pinned().find(key); pinned != Pinned().end())
    {
        return pinned->second;
    }
    auto cached = Cache().find(key);
    if (cached != Cache().end())
    {
        return cached->second;
    }
    auto loader = Loaders().find(type);
    if (loader == Loaders().end())
    {
        return nullptr;
    }
    std::shared_ptr<void> asset = loader->second(path);
    // A failed load is not remembered, so the next request asks the loader again.
    if (asset)
    {
        Cache()[std::move(key)] = asset;
    }
    return asset;
}

void Resources::UnloadUnused()
{
    auto& cache = Cache();
    for (auto it = cache.begin(); it != cache.end();)
    {
        // A count of 1 means only the cache holds it; erase returns the next entry, which keeps
        // the walk valid.
        it = it->second.use_count() == 1 ? cache.erase(it) : std::next(it);
    }
}

} // namespace engine
