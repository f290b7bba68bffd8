// A named node of a scene: a transform, a layer, an active flag, and the components it owns.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace engine
{

class Scene;

class SceneObject final : public Lifetime
{
public:
    SceneObject(Scene& scene, std::string name);
    ~SceneObject() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    // The path of the template this tree was instantiated from, on its root; empty for anything else.
    const std::string& TemplatePath() const { return _templatePath; }
    void SetTemplatePath(std::string path) { _templatePath = std::move(path); }
    Transform& GetTransform() { return _transform; }
    const Transform& GetTransform() const { return _transform; }
    Scene& OwnerScene() const { return *_scene; }

    // Rendering layer, 0 to 31; cameras draw the layers in their culling mask.
    int Layer() const { return _layer; }
    void SetLayer(int layer);

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);
    // Destroy was asked for this object or an ancestor; it goes in this frame's destruction phase.
    bool IsDestroying() const;
    // Active in the hierarchy and not being destroyed: whether its components take part in the frame. The
    // answer is kept until any object's activity, parent or destruction next changes, so that the frame's walks
    // over every object ask each ancestor once rather than once for each descendant and component.
    bool LiveInHierarchy() const;
    // What changes an object's activity, parent or destruction calls this.
    static void HierarchyChanged() { ++hierarchyVersion; }

    SceneObject* Parent() const;
    // A new object under this one, in the same scene.
    SceneObject& CreateChild(std::string name);
    // The first descendant (this one excluded) with that name, depth first; "a/b" walks a path of children.
    SceneObject* Find(std::string_view path) const;

    template <class T, class... Args>
    T& AddComponent(Args&&... args)
    {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& result = *component;
        Attach(std::move(component));
        return result;
    }

    template <class T>
    T* GetComponent() const
    {
        for (const auto& component : _components)
        {
            if (auto* match = As<T>(*component); match && !component->_destroyRequested)
            {
                return match;
            }
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetComponents() const
    {
        std::vector<T*> found;
        for (const auto& component : _components)
        {
            if (auto* match = As<T>(*component); match && !component->_destroyRequested)
            {
                found.push_back(match);
            }
        }
        return found;
    }

    // This object first, then its descendants depth first in sibling order.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const
    {
        T* found = nullptr;
        VisitTree(includeInactive,
                  [&](const SceneObject& object)
                  {
                      found = object.GetComponent<T>();
                      return found == nullptr;
                  });
        return found;
    }

    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const
    {
        std::vector<T*> found;
        VisitTree(includeInactive,
                  [&](const SceneObject& object)
                  {
                      for (T* match : object.GetComponents<T>())
                      {
                          found.push_back(match);
                      }
                      return true;
                  });
        return found;
    }

    template <class T>
    T* GetComponentInParent() const
    {
        for (const SceneObject* object = this; object; object = object->Parent())
        {
            if (T* match = object->GetComponent<T>())
            {
                return match;
            }
        }
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

private:
    friend class World;
    friend class Scene;

    void Attach(std::unique_ptr<Component> component);
    // Visits this object and its descendants while `visit` returns true.
    template <class F>
    bool VisitTree(bool includeInactive, F&& visit) const
    {
        if (!includeInactive && !_activeSelf)
        {
            return true;
        }
        if (!visit(*this))
        {
            return false;
        }
        for (Transform* child : _transform.Children())
        {
            if (!child->Object().VisitTree(includeInactive, visit))
            {
                return false;
            }
        }
        return true;
    }

    Scene* _scene;
    std::string _name;
    std::string _templatePath;
    Transform _transform;
    std::vector<std::unique_ptr<Component>> _components;
    int _layer = 0;
    bool _activeSelf = true;
    bool _destroyRequested = false;
    static inline uint64_t hierarchyVersion = 1;
    mutable uint64_t _liveVersion = 0;
    mutable bool _live = false;
};

} // namespace engine
