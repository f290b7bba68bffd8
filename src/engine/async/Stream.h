// Streams: subjects that emit values, composable observables over them, and subscriptions that end with
// an owner.
//
//     _soundBtn->OnClick().ThrottleFirst(0.2f).Subscribe(*this, [this] { SwitchSound(); });
//
// Subjects sit on libsigc++ signals, so a handler may dispose or replace its own subscription, or destroy
// the subject, while it runs. An exception that leaves a handler is logged and ends that call alone.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <sigc++/sigc++.h>

#include "engine/Log.h"
#include "engine/scene/Ref.h"

namespace engine
{

// The value of streams that carry none.
struct Unit
{
    // Unit has no members, so any two values compare equal.
    bool operator==(const Unit&) const = default;
};

// Ends one subscription; copies share it. Disposing twice is harmless.
class Subscription
{
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> dispose)
        : _state(std::make_shared<State>(State{std::move(dispose)}))
    {
    }
    void Dispose() const
    {
        if (_state && _state->Dispose)
        {
            // Moved out and cleared before the call, so a Dispose made from inside it, or through
            // another copy, does nothing. The local also keeps the function alive while it runs.
            auto dispose = std::move(_state->Dispose);
            _state->Dispose = nullptr;
            dispose();
        }
    }
    // A default-constructed Subscription counts as disposed, which is what a source returns when
    // it has nothing left to end.
    bool Disposed() const { return !_state || !_state->Dispose; }
    // Ends this subscription when the owner ends.
    const Subscription& AddTo(Lifetime& owner) const
    {
        // The owner holds a copy that shares this state, so disposing by hand earlier turns the
        // owner's later call into a no-op.
        owner.Bind([copy = *this] { copy.Dispose(); });
        return *this;
    }

private:
    struct State
    {
        std::function<void()> Dispose;
    };
    std::shared_ptr<State> _state;
};

template <class T>
struct Observer
{
    // Has to be set, since the operators call it without a check. Completed may be empty, and
    // whoever calls it tests it first.
    std::function<void(const T&)> Next;
    std::function<void()> Completed;
};

// Holds a recipe rather than a running stream: each Subscribe runs the stored function anew.
// Operators wrap a copy of their source in a new recipe, so a chain can be built from temporaries,
// and state created inside the recipe, such as Take's counter, belongs to one subscription.
template <class T>
class Observable
{
public:
    using SubscribeFunction = std::function<Subscription(Observer<T>)>;

    Observable() = default;
    explicit Observable(SubscribeFunction subscribe)
        : _subscribe(std::move(subscribe))
    {
    }

    // The plain subscription, ended by disposing it. Prefer the owner form.
    Subscription Subscribe(std::function<void(const T&)> next, std::function<void()> completed = nullptr) const
    {
        // A default-constructed Observable has no source: subscribing yields an already disposed
        // Subscription, and neither callback runs.
        if (!_subscribe)
        {
            return {};
        }
        return _subscribe(Observer<T>{std::move(next), std::move(completed)});
    }

    // Subscribes for the owner's lifetime: the handler never runs after the owner has ended.
    template <class F>
    Subscription Subscribe(Lifetime& owner, F&& handler, std::function<void()> completed = nullptr) const
    {
        // The callbacks capture this record instead of the owner, so they can ask whether the
        // owner lives without touching the owner itself.
        Life life = owner.LifeOf();
        std::function<void(const T&)> next;
        // Chosen at compile time: a handler that can take the value gets it, and one without
        // parameters, such as a click handler, is called with none.
        if constexpr (std::is_invocable_v<F, const T&>)
        {
            next = [life, handler = std::forward<F>(handler)](const T& value)
            {
                // Tested at every call, because the owner may end while an emission is still going
                // through its handlers.
                if (life->Alive)
                {
                    Guarded("stream handler", [&] { handler(value); });
                }
            };
        }
        else
        {
            next = [life, handler = std::forward<F>(handler)](const T&)
            {
                if (life->Alive)
                {
                    Guarded("stream handler", [&] { handler(); });
                }
            };
        }
        // Stays empty when no completion was given, so that the sources' own check for an empty
        // Completed still works.
        std::function<void()> done;
        if (completed)
        {
            done = [life, completed = std::move(completed)]
            {
                if (life->Alive)
                {
                    Guarded("stream completion", completed);
                }
            };
        }
        // Calls the plain overload above. A source that emits while being subscribed to, such as a
        // ReactiveProperty, therefore runs the handler before the subscription is bound to the
        // owner and before this method returns.
        Subscription subscription = Subscribe(std::move(next), std::move(done));
        subscription.AddTo(owner);
        return subscription;
    }

    Observable<T> Where(std::function<bool(const T&)> predicate) const
    {
        auto source = *this;
        return Observable<T>(
            [source, predicate](Observer<T> observer)
            {
                // Completion passes through unfiltered: a stream whose values are all rejected
                // still completes with its source.
                return source.Subscribe(
                    [predicate, next = observer.Next](const T& value)
                    {
                        if (predicate(value))
                        {
                            next(value);
                        }
                    },
                    observer.Completed);
            });
    }

    template <class F>
    auto Select(F map) const -> Observable<std::decay_t<std::invoke_result_t<F, const T&>>>
    {
        using U = std::decay_t<std::invoke_result_t<F, const T&>>;
        auto source = *this;
        return Observable<U>(
            [source, map](Observer<U> observer) {
                // The map runs once per value for each subscription, so two subscribers to one
                // mapped stream run it twice. Its result is a temporary that lasts only for the
                // call to `next`.
                return source.Subscribe([map, next = observer.Next](const T& value) { next(map(value)); },
                                        observer.Completed);
            });
    }

    Observable<Unit> AsUnit() const
    {
        return Select([](const T&) { return Unit{}; });
    }

    // The first `count` values, then completion.
    Observable<T> Take(int count) const
    {
        auto source = *this;
        return Observable<T>(
            [source, count](Observer<T> observer)
            {
                // Shared, because std::function may copy the handler and all the copies have to
                // count down together.
                auto left = std::make_shared<int>(count);
                // Created empty before subscribing, because the handler needs to dispose a
                // subscription that does not exist until source.Subscribe returns.
                auto inner = std::make_shared<Subscription>();
                // Taking nothing completes at once and leaves the source without a subscription.
                if (count <= 0)
                {
                    if (observer.Completed)
                    {
                        observer.Completed();
                    }
                    return Subscription();
                }
                *inner = source.Subscribe(
                    [left, inner, observer](const T& value)
                    {
                        // Drops what arrives after the last value. This happens when the source
                        // emits during Subscribe, while `inner` is still empty and disposing it
                        // has no effect yet.
                        if (*left <= 0)
                        {
                            return;
                        }
                        // Counted before the handler runs: with Take(1), a handler that makes the
                        // source emit again finds 0 left, and that value is dropped. With Take(2)
                        // on 7, 8, 9, the values 7 and 8 pass, and the stream completes right
                        // after 8.
                        --*left;
                        observer.Next(value);
                        if (*left == 0)
                        {
                            inner->Dispose();
                            if (observer.Completed)
                            {
                                observer.Completed();
                            }
                        }
                    },
                    observer.Completed);
                // Goes through `inner`, so the caller and the countdown end the same source
                // subscription, whichever comes first.
                return Subscription([inner] { inner->Dispose(); });
            });
    }

    Observable<T> First() const { return Take(1); }

    Observable<T> Skip(int count) const
    {
        auto source = *this;
        return Observable<T>(
            [source, count](Observer<T> observer)
            {
                // One counter per subscription: Skip(2) on 7, 8, 9 passes only 9. On a
                // ReactiveProperty, Skip(1) drops the current value and leaves the changes.
                auto skipped = std::make_shared<int>(0);
                return source.Subscribe(
                    [skipped, count, next = observer.Next](const T& value)
                    {
                        if (*skipped < count)
                        {
                            ++*skipped;
                            return;
                        }
                        next(value);
                    },
                    observer.Completed);
            });
    }

    // Lets a value through, then drops the values of the next `seconds` of unscaled time.
    Observable<T> ThrottleFirst(float seconds) const;

    // Values of either stream.
    Observable<T> Merge(const Observable<T>& other) const
    {
        auto first = *this;
        auto second = other;
        return Observable<T>(
            [first, second](Observer<T> observer)
            {
                // Subscribed in this order, so a value that `first` emits on subscribing arrives
                // before one from `second`.
                Subscription a = first.Subscribe(observer.Next);
                Subscription b = second.Subscribe(observer.Next);
                return Subscription(
                    [a, b]
                    {
                        a.Dispose();
                        b.Dispose();
                    });
            });
    }

private:
    SubscribeFunction _subscribe;
};

// A hot stream that the owner feeds. Disposing (or destroying) it completes its subscribers.
template <class T>
class Subject
{
public:
    Subject() = default;
    Subject(const Subject&) = delete;
    Subject& operator=(const Subject&) = delete;
    ~Subject() { Dispose(); }

    void OnNext(const T& value) const
    {
        // Values sent after completion are dropped silently.
        if (!_core->Done)
        {
            // A strong reference keeps the signal alive even when a handler destroys this subject.
            auto core = _core;
            core->Next.emit(value);
        }
    }
    // Lets a stream without values emit with empty parentheses; for other types the constraint
    // removes this overload.
    void OnNext() const requires std::is_same_v<T, Unit> { OnNext(Unit{}); }
    void OnCompleted() const
    {
        if (!_core->Done)
        {
            auto core = _core;
            // Set before the handlers run, so a completion handler that calls OnCompleted again
            // returns at once, and one that subscribes anew is completed immediately. The signals
            // are cleared only after emitting, which releases whatever the handlers captured.
            core->Done = true;
            core->Completed.emit();
            core->Next.clear();
            core->Completed.clear();
        }
    }
    void Dispose() const { OnCompleted(); }
    bool HasObservers() const { return !_core->Next.empty(); }
    // Drops every observer without completing: later subscribers still hear what follows.
    void RemoveAllObservers() const
    {
        // Done stays false, which is what separates this from completing.
        _core->Next.clear();
        _core->Completed.clear();
    }

    Observable<T> AsObservable() const
    {
        // Weak, so that an Observable kept somewhere does not keep the subject's state alive.
        // Subscribing after the subject has gone completes the observer straight away, just as
        // after OnCompleted.
        std::weak_ptr<Core> weak = _core;
        return Observable<T>(
            [weak](Observer<T> observer)
            {
                auto core = weak.lock();
                if (!core || core->Done)
                {
                    if (observer.Completed)
                    {
                        observer.Completed();
                    }
                    return Subscription();
                }
                sigc::connection next = core->Next.connect(observer.Next);
                // Left unconnected when there is no completion handler; disconnecting an empty
                // sigc::connection does nothing.
                sigc::connection completed;
                if (observer.Completed)
                {
                    completed = core->Completed.connect(observer.Completed);
                }
                return Subscription(
                    [next, completed]() mutable
                    {
                        next.disconnect();
                        completed.disconnect();
                    });
            });
    }
    // The subject itself reads as its observable.
    operator Observable<T>() const { return AsObservable(); }

private:
    // Kept on the heap apart from the Subject, so an emission under way can hold it beyond the
    // subject's own life.
    struct Core
    {
        sigc::signal<void(const T&)> Next;
        sigc::signal<void()> Completed;
        bool Done = false;
    };
    std::shared_ptr<Core> _core = std::make_shared<Core>();
};

// Connects `handler` to a plain signal for as long as `owner` lives.
template <class Signal, class F>
void Listen(Lifetime& owner, Signal& signal, F handler)
{
    // Unlike Subscribe, this returns nothing to dispose: the connection ends with the owner. The
    // check in the handler covers an owner that ends while the signal is emitting.
    Life life = owner.LifeOf();
    sigc::connection connection = signal.connect(
        [life, handler](auto&&... arguments)
        {
            if (life->Alive)
            {
                // The arguments are passed on as lvalues, not forwarded, so this wrapper does not
                // move from them before other listeners see them.
                Guarded("signal handler", [&] { handler(arguments...); });
            }
        });
    owner.Bind([connection]() mutable { connection.disconnect(); });
}

} // namespace engine

#include "engine/async/StreamTime.h"
