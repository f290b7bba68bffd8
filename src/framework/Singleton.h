// The two ways of having exactly one object of a kind.
//
// Singleton<T>: a process-wide service or model, made on first touch and never replaced; it is a
// Lifetime, so it can own subscriptions and routines, which then live for the process.
// LKSingletonBehaviour<T>: a scene component that exists once; later scenes find the first instance, and a
// second copy that a newly loaded scene brings along removes its whole object at creation.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/World.h"

namespace framework
{

template <class T>
class Singleton : public engine::Lifetime
{
public:
    // The one instance; never null.
    static T& I()
    {
        // Made on first touch. Destroyed only when the process exits, after the last frame.
        static T instance;
        return instance;
    }

protected:
    Singleton() = default;
};

template <class T>
class LKSingletonBehaviour : public engine::Component
{
public:
    // The cached instance, or the first active one in the loaded scenes (searched on every access while
    // none is found); null when there is none.
    static T* Instance()
    {
        if (T* cached = CachedInstance().Get(); cached && !cached->Object().IsDestroying())
        {
            return cached;
        }
        T* found = engine::World::I().FindObjectOfType<T>();
        CachedInstance() = found;
        return found;
    }
    static T* I() { return Instance(); }

    // Switched off on objects that belong to one scene's content and must not survive it.
    bool IsDontDestroy = true;

    void OnCreated() override
    {
        if (!IsDontDestroy)
        {
            return;
        }
        T* instance = Instance();
        if (instance != static_cast<T*>(this))
        {
            engine::World::I().Destroy(Object());
            return;
        }
        engine::World::I().KeepAcrossLoads(Object());
    }
    void OnStarted() override {}

private:
    static engine::Ref<T>& CachedInstance()
    {
        static engine::Ref<T> instance;
        return instance;
    }
};

} // namespace framework
