// Routines and async tasks: one C++20 coroutine type, driven by the frame's routine phase.
//
//     Task<> Presenter::ClearAsync()
//     {
//         co_await Seconds(0.5f);
//         int choice = co_await AskAsync();
//         ...
//     }
//     Routines::Start(*this, ClearAsync());
//
// A Task does nothing until it is started as a routine or awaited by one. A started routine runs at once up
// to its first wait, then resumes in the routine phase of the frame that ends the wait. It ends with its
// owner. A routine may stop itself or its caller: its frames are freed after the resume returns. An
// exception that leaves a routine is logged and ends that routine alone.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>

#include "engine/scene/Ref.h"

namespace engine
{

namespace detail
{
// The scheduler's record of one started routine.
struct RoutineState
{
    Life Owner;
    bool HasOwner = false;
    std::coroutine_handle<> Root;
    std::coroutine_handle<> Leaf;
    std::function<bool()> Ready;
    bool Running = false;
    bool Stopped = false;
    bool Finished = false;
    std::exception_ptr Error;
};

// The routine whose code runs right now, if any.
RoutineState*& CurrentRoutine();

// Makes the running routine wait until `ready` holds; then `waiting` is resumed.
void WaitOn(std::coroutine_handle<> waiting, std::function<bool()> ready);

struct PromiseBase
{
    std::coroutine_handle<> Continuation;
    std::exception_ptr Error;
    RoutineState* Routine = nullptr;

    std::suspend_always initial_suspend() noexcept { return {}; }

    struct FinalAwaiter
    {
        bool await_ready() noexcept { return false; }
        template <class P>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<P> done) noexcept
        {
            PromiseBase& promise = done.promise();
            RoutineState* routine = promise.Routine;
            if (promise.Continuation)
            {
                if (routine && routine->Stopped)
                {
                    return std::noop_coroutine();
                }
                return promise.Continuation;
            }
            if (routine)
            {
                routine->Finished = true;
                routine->Error = promise.Error;
            }
            return std::noop_coroutine();
        }
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void unhandled_exception() { Error = std::current_exception(); }
};
} // namespace detail

template <class T = void>
class Task;

namespace detail
{
template <class T>
struct Promise : PromiseBase
{
    std::optional<T> Value;
    Task<T> get_return_object();
    template <class U>
    void return_value(U&& value)
    {
        Value.emplace(std::forward<U>(value));
    }
};

template <>
struct Promise<void> : PromiseBase
{
    Task<void> get_return_object();
    void return_void() {}
};
} // namespace detail

template <class T>
class [[nodiscard]] Task
{
public:
    using promise_type = detail::Promise<T>;
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    explicit Task(Handle handle)
        : _handle(handle)
    {
    }
    Task(Task&& other) noexcept
        : _handle(std::exchange(other._handle, {}))
    {
    }
    Task& operator=(Task&& other) noexcept
    {
        if (this != &other)
        {
            Reset();
            _handle = std::exchange(other._handle, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { Reset(); }

    bool Valid() const { return static_cast<bool>(_handle); }
    bool Done() const { return _handle && _handle.done(); }

    // Awaiting a task runs it inside the awaiting routine and gives its result (or rethrows its exception).
    auto operator co_await() && noexcept
    {
        struct Awaiter
        {
            Handle Child;
            bool await_ready() const noexcept { return !Child || Child.done(); }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<> parent) noexcept
            {
                Child.promise().Continuation = parent;
                Child.promise().Routine = detail::CurrentRoutine();
                return Child;
            }
            T await_resume()
            {
                if (!Child)
                {
                    throw std::logic_error("awaited an empty task");
                }
                if (Child.promise().Error)
                {
                    std::rethrow_exception(Child.promise().Error);
                }
                if constexpr (!std::is_void_v<T>)
                {
                    return std::move(*Child.promise().Value);
                }
            }
        };
        return Awaiter{_handle};
    }

    // For the scheduler: takes the frame out of this task.
    Handle Release() { return std::exchange(_handle, {}); }

private:
    void Reset()
    {
        if (_handle)
        {
            _handle.destroy();
            _handle = {};
        }
    }

    Handle _handle;
};

namespace detail
{
template <class T>
Task<T> Promise<T>::get_return_object()
{
    return Task<T>(std::coroutine_handle<Promise<T>>::from_promise(*this));
}
inline Task<void> Promise<void>::get_return_object()
{
    return Task<void>(std::coroutine_handle<Promise<void>>::from_promise(*this));
}
} // namespace detail

// A started routine; stop it early with Routines::Stop. Empty when it has ended.
class RoutineHandle
{
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<detail::RoutineState> state)
        : _state(std::move(state))
    {
    }
    bool Running() const
    {
        auto state = _state.lock();
        return state && !state->Finished && !state->Stopped;
    }

private:
    friend class Routines;
    std::weak_ptr<detail::RoutineState> _state;
};

class Routines
{
public:
    // Starts `task` as a routine of `owner`: it runs now up to its first wait and ends with the owner.
    static RoutineHandle Start(const Lifetime& owner, Task<> task);
    static void Stop(RoutineHandle& routine);
    // Stops every routine of that owner.
    static void StopAll(const Lifetime& owner);
    // The frame's routine phase: resumes every routine whose wait is over.
    static void Tick();
    // Ends every routine (at shutdown).
    static void Clear();
    static size_t Count();
};

// Waits of a routine. Scaled time follows Time::TimeScale; real time does not.
struct NextFrame
{
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> waiting);
    void await_resume() const noexcept {}
};

struct Frames
{
    int Count;
    bool await_ready() const noexcept { return Count <= 0; }
    void await_suspend(std::coroutine_handle<> waiting);
    void await_resume() const noexcept {}
};

struct Seconds
{
    double Duration;
    explicit Seconds(double seconds)
        : Duration(seconds)
    {
    }
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> waiting);
    void await_resume() const noexcept {}
};

struct RealSeconds
{
    double Duration;
    explicit RealSeconds(double seconds)
        : Duration(seconds)
    {
    }
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> waiting);
    void await_resume() const noexcept {}
};

// Checked in each routine phase, the first time in the frame after the wait starts.
struct WaitUntil
{
    std::function<bool()> Condition;
    explicit WaitUntil(std::function<bool()> condition)
        : Condition(std::move(condition))
    {
    }
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> waiting) { detail::WaitOn(waiting, std::move(Condition)); }
    void await_resume() const noexcept {}
};

struct WaitWhile
{
    std::function<bool()> Condition;
    explicit WaitWhile(std::function<bool()> condition)
        : Condition(std::move(condition))
    {
    }
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> waiting)
    {
        detail::WaitOn(waiting, [condition = std::move(Condition)] { return !condition(); });
    }
    void await_resume() const noexcept {}
};

} // namespace engine
