// The process-wide message broker: publish a value of any type, receive the values of one type.
#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>

#include "engine/async/Stream.h"

namespace engine
{

class MessageBroker
{
public:
    static MessageBroker& Default()
    {
        static MessageBroker broker;
        return broker;
    }

    template <class T>
    void Publish(const T& message)
    {
        SubjectOf<T>().OnNext(message);
    }

    template <class T>
    Observable<T> Receive()
    {
        return SubjectOf<T>().AsObservable();
    }

private:
    template <class T>
    Subject<T>& SubjectOf()
    {
        auto& slot = _subjects[std::type_index(typeid(T))];
        if (!slot)
        {
            slot = std::make_shared<Subject<T>>();
        }
        return *static_cast<Subject<T>*>(slot.get());
    }

    std::unordered_map<std::type_index, std::shared_ptr<void>> _subjects;
};

} // namespace engine
