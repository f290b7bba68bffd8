/*
 * Implements a scene node whose place in the tree comes from its transform and whose lifecycle
 * hooks are run by World. SetActive compares the state before and after a change and tells World
 * about real transitions, and Attach reports new components to it. Activity questions climb the
 * parent chain, with LiveInHierarchy caching its answer against a shared version counter.
 */
#include "engine/scene/SceneObject.h"

#include <algorithm>

#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

namespace engine
{

SceneObject::SceneObject(Scene& scene, std::string name)
    : _scene(&scene)
    , _name(std::move(name))
    , _transform(*this)
{
}

SceneObject::~SceneObject()
{
    _components.clear();
}

void SceneObject::SetLayer(int layer)
{
    _layer = std::clamp(layer, 0, 31);
}

bool SceneObject::ActiveInHierarchy() const
{
    for (const SceneObject* object = this; object; object = object->Parent())
    {
        if (!object->_activeSelf)
        {
            return false;
        }
    }
    return true;
}

void SceneObject::SetActive(bool active)
{
    if (active == _activeSelf)
    {
        return;
    }
    // Under an inactive parent both answers are false, so toggling the flag runs no hooks.
    const bool wasActive = ActiveInHierarchy();
    _activeSelf = active;
    HierarchyChanged();
    const bool isActive = ActiveInHierarchy();
    if (!wasActive && isActive)
    {
        World::I().Activate(*this);
    }
    else if (wasActive && !isActive)
    {
        World::I().Deactivate(*this);
    }
}

bool SceneObject::IsDestroying() const
{
    for (const SceneObject* object = this; object; object = object->Parent())
    {
        if (object->_destroyRequested)
        {
            return true;
        }
    }
    return false;
}

bool SceneObject::LiveInHierarchy() const
{
    // _liveVersion starts at 0 and the shared counter at 1, so the first call computes. Parents
    // refresh through the same recursion, and a later HierarchyChanged makes all cached answers
    // stale at once.
    if (_liveVersion != hierarchyVersion)
    {
        const SceneObject* parent = Parent();
        _live = _activeSelf && !_destroyRequested && (!parent || parent->LiveInHierarchy());
        _liveVersion = hierarchyVersion;
    }
    return _live;
}

SceneObject* SceneObject::Parent() const
{
    Transform* parent = _transform.Parent();
    return parent ? &parent->Object() : nullptr;
}

SceneObject& SceneObject::CreateChild(std::string name)
{
    return World::I().CreateObject(std::move(name), this);
}

SceneObject* SceneObject::Find(std::string_view path) const
{
    const size_t slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (Transform* child : _transform.Children())
    {
        SceneObject& object = child->Object();
        if (object.Name() == head)
        {
            if (slash == std::string_view::npos)
            {
                return &object;
            }
            if (SceneObject* found = object.Find(path.substr(slash + 1)))
            {
                return found;
            }
        }
    }
    // A bare name that matches no direct child is sought deeper; a path such as "a/b" must start
    // at a direct child.
    if (slash == std::string_view::npos)
    {
        for (Transform* child : _transform.Children())
        {
            if (SceneObject* found = child->Object().Find(path))
            {
                return found;
            }
        }
    }
    return nullptr;
}

void SceneObject::Attach(std::unique_ptr<Component> component)
{
    // The owner is set before Created, which asks the component for its object.
    component->_object = this;
    Component& attached = *component;
    _components.push_back(std::move(component));
    World::I().Created(attached);
}

} // namespace engine
