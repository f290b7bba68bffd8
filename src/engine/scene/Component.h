// The base of everything that lives on a scene object and is called by the frame.
//
// Hooks, in the order a component meets them: OnCreated (when it exists and its object is active; for a
// scene load, only once every object of the scene is built), OnEnabled, OnStarted (before its first frame),
// then OnFrame and OnEndOfFrame every frame while active and enabled, OnDisabled, and OnDestroyed.
#pragma once

#include <string>

#include "engine/scene/Ref.h"

namespace engine
{

class SceneObject;
class Transform;
class Scene;

class Component : public Lifetime
{
public:
    Component() = default;
    ~Component() override = default;

    SceneObject& Object() const { return *_object; }
    Transform& GetTransform() const;
    const std::string& Name() const;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Enabled, on an object that is active with all its ancestors, and not being destroyed.
    bool IsActiveAndEnabled() const;

    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    virtual void OnStarted() {}
    virtual void OnFrame() {}
    virtual void OnEndOfFrame() {}
    virtual void OnDisabled() {}
    virtual void OnDestroyed() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}

private:
    friend class SceneObject;
    friend class World;

    SceneObject* _object = nullptr;
    bool _enabled = true;
    bool _created = false;
    bool _started = false;
    bool _enabledCalled = false;
    bool _destroyRequested = false;
};

} // namespace engine
