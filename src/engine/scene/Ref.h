// Lifetime tokens and Ref<T>: the one way to hold on to something that another owner may destroy.
//
// Scenes own objects and objects own components. Everything else refers to them through a Ref, which
// reads null once its target is destroyed and throws, rather than corrupts, when followed.
#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <vector>

namespace engine
{

// Shared between an owner and every Ref to it; the owner clears it when it is destroyed.
struct LifeToken
{
    bool Alive = true;
};
using Life = std::shared_ptr<LifeToken>;

// Thrown by following a Ref whose target is gone (or that never had one).
class DeadReference : public std::logic_error
{
public:
    DeadReference()
        : std::logic_error("followed a reference to a destroyed or missing object")
    {
    }
};

// Anything whose lifetime others observe: scene objects, components, and a few engine handles.
class Lifetime
{
public:
    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;
    virtual ~Lifetime()
    {
        EndBindings();
        _life->Alive = false;
    }

    const Life& LifeOf() const { return _life; }
    bool IsAlive() const { return _life->Alive; }

    // Ties something to this lifetime (a subscription, a tween, a timer): `end` runs when this ends.
    void Bind(std::function<void()> end) { _bindings.push_back(std::move(end)); }

    // Ends every binding now; the engine calls it after the destroy hook, and the destructor again.
    void EndBindings()
    {
        while (!_bindings.empty())
        {
            auto end = std::move(_bindings.back());
            _bindings.pop_back();
            end();
        }
    }

private:
    Life _life = std::make_shared<LifeToken>();
    std::vector<std::function<void()>> _bindings;
};

template <class T>
class Ref
{
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target)
        : _life(target ? static_cast<const Lifetime*>(target)->LifeOf() : nullptr)
        , _target(target)
    {
    }
    Ref(T& target)
        : Ref(&target)
    {
    }
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
        : _life(other.LifeToken())
        , _target(other.Unsafe())
    {
    }

    // The target, or null once it is destroyed.
    T* Get() const { return _life && _life->Alive ? _target : nullptr; }
    T* operator->() const { return &Checked(); }
    T& operator*() const { return Checked(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

    // For conversions between Ref types; nobody else should need these.
    const Life& LifeToken() const { return _life; }
    T* Unsafe() const { return _target; }

private:
    T& Checked() const
    {
        T* target = Get();
        if (!target)
        {
            throw DeadReference();
        }
        return *target;
    }

    Life _life;
    T* _target = nullptr;
};

} // namespace engine
