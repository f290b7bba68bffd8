/*
 * Keeps a scene's objects in one flat owning list, while the tree itself lives in the objects'
 * transforms, so roots are found by scanning for objects without a parent. Add and Take hand
 * ownership in and out, which is how World creates, moves and destroys objects. Path lookup peels
 * off the first name here and passes the rest to SceneObject::Find.
 */
#include "engine/scene/Scene.h"

#include <algorithm>

namespace engine
{

Scene::~Scene()
{
    // Leaves first, so that no object outlives its parent's transform.
    while (!_objects.empty())
    {
        _objects.pop_back();
    }
}

std::vector<SceneObject*> Scene::RootObjects() const
{
    std::vector<SceneObject*> roots;
    for (const auto& object : _objects)
    {
        if (!object->Parent())
        {
            roots.push_back(object.get());
        }
    }
    return roots;
}

SceneObject* Scene::Find(std::string_view path) const
{
    const size_t slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (SceneObject* root : RootObjects())
    {
        if (root->Name() != head)
        {
            continue;
        }
        if (slash == std::string_view::npos)
        {
            return root;
        }
        // Roots may share a name, so a miss below one moves on to the next.
        if (SceneObject* found = root->Find(path.substr(slash + 1)))
        {
            return found;
        }
    }
    return nullptr;
}

SceneObject& Scene::Add(std::unique_ptr<SceneObject> object)
{
    object->_scene = this;
    _objects.push_back(std::move(object));
    return *_objects.back();
}

std::unique_ptr<SceneObject> Scene::Take(SceneObject& object)
{
    auto it = std::find_if(_objects.begin(), _objects.end(), [&](const auto& owned) { return owned.get() == &object; });
    if (it == _objects.end())
    {
        return nullptr;
    }
    std::unique_ptr<SceneObject> taken = std::move(*it);
    _objects.erase(it);
    return taken;
}

} // namespace engine
