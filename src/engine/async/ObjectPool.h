// Reuses objects that are costly to make: Rent hands out a free one (or makes one), Return takes it back.
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Ref.h"

namespace engine
{

template <class T>
class ObjectPool
{
public:
    // `make` creates a new object; `onRent` and `onReturn` wake it and put it to sleep (usually SetActive).
    ObjectPool(std::function<T*()> make, std::function<void(T&)> onRent, std::function<void(T&)> onReturn)
        : _make(std::move(make))
        , _onRent(std::move(onRent))
        , _onReturn(std::move(onReturn))
    {
    }

    T* Rent()
    {
        while (!_free.empty())
        {
            Ref<T> candidate = _free.back();
            _free.pop_back();
            if (T* object = candidate.Get())
            {
                _onRent(*object);
                return object;
            }
        }
        T* object = _make();
        if (object)
        {
            _onRent(*object);
        }
        return object;
    }

    void Return(T& object)
    {
        _onReturn(object);
        _free.emplace_back(object);
    }

    // Hands every waiting object to `discard` (which usually destroys it) and forgets them all.
    template <class F>
    void Clear(F&& discard)
    {
        std::vector<Ref<T>> waiting = std::move(_free);
        _free.clear();
        for (Ref<T>& candidate : waiting)
        {
            if (T* object = candidate.Get())
            {
                discard(*object);
            }
        }
    }

    // Objects waiting to be rented again (destroyed ones are skipped at the next Rent).
    size_t FreeCount() const { return _free.size(); }

private:
    std::function<T*()> _make;
    std::function<void(T&)> _onRent;
    std::function<void(T&)> _onReturn;
    std::vector<Ref<T>> _free;
};

} // namespace engine
