// The base of scene components of the tracking-consent side that exist once, across scene loads. Unlike the
// framework's scene singletons, a kind that can make itself (a static MakeInstance returning a T*) is made
// on first use when no scene holds one.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace services
{

template <class T>
class AttSingletonBehaviour : public engine::Component
{
public:
    // The cached instance, else the first one in the loaded scenes, else a new one where T can make one;
    // null only for a kind that cannot.
    static T* I()
    {
        if (T* cached = _instance.Get(); cached && !cached->Object().IsDestroying())
        {
            return cached;
        }
        _instance = engine::World::I().FindObjectOfType<T>();
        if constexpr (requires { T::MakeInstance(); })
        {
            if (!_instance && !_making)
            {
                _making = true;
                T* made = T::MakeInstance();
                _making = false;
                _instance = made;
            }
        }
        return _instance.Get();
    }

    // A second copy removes its whole object; the first is kept across scene loads.
    void OnCreated() override
    {
        T* self = static_cast<T*>(this);
        T* instance = I();
        if (!instance && _making)
        {
            // The one being made: it is the instance even before the scenes can find it.
            _instance = self;
            instance = self;
        }
        if (instance != self)
        {
            engine::World::I().Destroy(Object());
            return;
        }
        engine::World::I().KeepAcrossLoads(Object());
    }

private:
    static inline engine::Ref<T> _instance;
    static inline bool _making = false;
};

} // namespace services
