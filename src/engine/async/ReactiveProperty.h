// A value that tells its subscribers its current state on subscribing and every change after.
#pragma once

#include "engine/async/Stream.h"

namespace engine
{

template <class T>
class ReactiveProperty
{
public:
    ReactiveProperty() = default;
    explicit ReactiveProperty(T value)
        : _value(std::move(value))
    {
    }

    const T& Value() const { return _value; }
    // Emits only when the value changes.
    void SetValue(T value)
    {
        if (value == _value)
        {
            return;
        }
        _value = std::move(value);
        _changes.OnNext(_value);
    }
    void SetValueAndForceNotify(T value)
    {
        _value = std::move(value);
        _changes.OnNext(_value);
    }

    // The current value at once, then every change.
    Observable<T> AsObservable() const
    {
        const ReactiveProperty* self = this;
        auto changes = _changes.AsObservable();
        auto alive = _alive;
        return Observable<T>(
            [self, changes, alive](Observer<T> observer)
            {
                if (*alive)
                {
                    observer.Next(self->_value);
                }
                return changes.Subscribe(observer.Next, observer.Completed);
            });
    }
    // Changes only.
    Observable<T> Changes() const { return _changes.AsObservable(); }

    ~ReactiveProperty() { *_alive = false; }

private:
    T _value{};
    Subject<T> _changes;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace engine
