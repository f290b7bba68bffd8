// A loaded scene: a name and the objects it owns, in creation order.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace engine
{

class Scene
{
public:
    explicit Scene(std::string name)
        : _name(std::move(name))
    {
    }
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    const std::string& Name() const { return _name; }
    // Objects without a parent, in creation order (which is also their drawing order among canvases).
    std::vector<SceneObject*> RootObjects() const;
    const std::vector<std::unique_ptr<SceneObject>>& Objects() const { return _objects; }
    // The first root object with that name, or a path below it ("Canvas/Header").
    SceneObject* Find(std::string_view path) const;

private:
    friend class World;
    friend class SceneObject;

    SceneObject& Add(std::unique_ptr<SceneObject> object);
    std::unique_ptr<SceneObject> Take(SceneObject& object);

    std::string _name;
    std::vector<std::unique_ptr<SceneObject>> _objects;
};

} // namespace engine
