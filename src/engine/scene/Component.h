// The base of everything that lives on a scene object and is called by the frame.
//
// Hooks, in the order a component meets them: OnCreated (when it exists and its object is active; for a
// scene load, only once every object of the scene is built), OnEnabled, OnStarted (before its first frame),
// then OnFrame and OnEndOfFrame every frame while active and enabled, OnDisabled, and OnDestroyed.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <typeinfo>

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

// The component as a T, or null: a dynamic_cast whose answer (where T sits in the concrete type, if at all)
// is kept per concrete type, for the walks that ask every component of the world every frame what it is. The
// answers sit in a small table indexed by the type; two types that meet in one place take turns.
template <class T>
T* As(Component& component)
{
    struct Answer
    {
        const std::type_info* Type = nullptr;
        std::ptrdiff_t Offset = 0;
        bool IsOne = false;
    };
    static std::array<Answer, 1024> answers;
    const std::type_info* type = &typeid(component);
    const auto slot = (reinterpret_cast<uintptr_t>(type) * 0x9E3779B97F4A7C15ull) >> 54;
    Answer& answer = answers[slot];
    char* const base = reinterpret_cast<char*>(&component);
    if (answer.Type != type)
    {
        T* const cast = dynamic_cast<T*>(&component);
        answer = {type, cast ? reinterpret_cast<char*>(cast) - base : 0, cast != nullptr};
    }
    return answer.IsOne ? reinterpret_cast<T*>(base + answer.Offset) : nullptr;
}

} // namespace engine
