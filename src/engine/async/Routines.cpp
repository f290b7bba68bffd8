/*
 * Runs coroutines as routines on the frame loop. Start registers a task's coroutine and runs it at
 * once up to its first wait; each wait goes through WaitOn, which leaves the suspended handle and
 * a readiness test in the current routine's state. Tick polls those tests and resumes the routines
 * whose test holds. A routine stopped while it runs is only marked, and Resume frees it once
 * control is back.
 */
#include <algorithm>
#include <vector>

#include "engine/Log.h"
#include "engine/async/Task.h"
#include "engine/scene/Time.h"

namespace engine
{
namespace
{
std::vector<std::shared_ptr<detail::RoutineState>>& All()
{
    static std::vector<std::shared_ptr<detail::RoutineState>> routines;
    return routines;
}

// A routine whose owner record is missing counts as orphaned too, not only one whose owner has
// ended.
bool OwnerGone(const detail::RoutineState& state)
{
    return state.HasOwner && !(state.Owner && state.Owner->Alive);
}

void Free(detail::RoutineState& state)
{
    if (state.Root)
    {
        // Root is emptied before the frame is destroyed, because destructors of its locals may
        // call back into Stop; a second Free then finds nothing to destroy.
        auto root = std::exchange(state.Root, {});
        state.Leaf = {};
        state.Ready = nullptr;
        root.destroy();
    }
}

// Resumes the routine's waiting frame; afterwards frees it if it finished or was stopped meanwhile.
void Resume(const std::shared_ptr<detail::RoutineState>& state)
{
    // Saved and restored because a running routine may start another, which resumes inside this
    // call; afterwards waits must attach to the outer one again.
    detail::RoutineState*& current = detail::CurrentRoutine();
    detail::RoutineState* outer = current;
    current = state.get();
    // While this is set, Stop and StopAll only mark the routine, since destroying a coroutine
    // frame that is executing is undefined behaviour.
    state->Running = true;
    state->Ready = nullptr;
    // Taken out before resuming, because the resumed code stores its next wait in Leaf and Ready
    // through WaitOn.
    auto leaf = std::exchange(state->Leaf, {});
    leaf.resume();
    state->Running = false;
    current = outer;
    if (state->Finished && state->Error)
    {
        Log::CaughtException("routine", state->Error);
        state->Error = nullptr;
    }
    if (state->Finished || state->Stopped)
    {
        Free(*state);
    }
}
} // namespace

detail::RoutineState*& detail::CurrentRoutine()
{
    static RoutineState* current = nullptr;
    return current;
}

void detail::WaitOn(std::coroutine_handle<> waiting, std::function<bool()> ready)
{
    RoutineState* routine = CurrentRoutine();
    if (!routine)
    {
        throw std::logic_error("a wait outside a routine: start the task with Routines::Start");
    }
    routine->Leaf = waiting;
    routine->Ready = std::move(ready);
}

RoutineHandle Routines::Start(const Lifetime& owner, Task<> task)
{
    auto handle = task.Release();
    if (!handle)
    {
        return {};
    }
    auto state = std::make_shared<detail::RoutineState>();
    state->Owner = owner.LifeOf();
    state->HasOwner = true;
    state->Root = handle;
    state->Leaf = handle;
    handle.promise().Routine = state.get();
    All().push_back(state);
    // Runs before Start returns, so a task that never waits has already finished and been freed
    // when the caller gets its handle.
    Resume(state);
    return RoutineHandle(state);
}

void Routines::Stop(RoutineHandle& routine)
{
    auto state = routine._state.lock();
    routine._state.reset();
    if (!state)
    {
        return;
    }
    state->Stopped = true;
    if (!state->Running)
    {
        Free(*state);
    }
}

void Routines::StopAll(const Lifetime& owner)
{
    // Walks a copy, since freeing a frame runs destructors that may start routines and grow the
    // list. Freed entries stay listed, without a Root, until Tick erases them.
    for (const auto& state : std::vector(All()))
    {
        if (state->Owner == owner.LifeOf())
        {
            state->Stopped = true;
            if (!state->Running)
            {
                Free(*state);
            }
        }
    }
}

void Routines::Tick()
{
    // Routines started during this phase wait for the next one.
    const std::vector<std::shared_ptr<detail::RoutineState>> snapshot = All();
    for (const auto& state : snapshot)
    {
        // An earlier routine in this pass may have stopped this one, and Running covers a Tick
        // called from inside a routine.
        if (!state->Root || state->Running)
        {
            continue;
        }
        if (state->Stopped || state->Finished || OwnerGone(*state))
        {
            Free(*state);
            continue;
        }
        bool ready = false;
        // A test that throws is logged and leaves `ready` false, so the routine keeps waiting and
        // is asked again at the next Tick.
        Guarded("routine wait", [&] { ready = state->Ready && state->Ready(); });
        if (ready)
        {
            Resume(state);
        }
    }
    auto& all = All();
    // Filters the live list rather than the snapshot, so routines started during this pass are
    // kept.
    all.erase(std::remove_if(all.begin(), all.end(), [](const auto& state) { return !state->Root; }), all.end());
}

void Routines::Clear()
{
    for (const auto& state : std::vector(All()))
    {
        state->Stopped = true;
        Free(*state);
    }
    All().clear();
}

size_t Routines::Count()
{
    return static_cast<size_t>(std::count_if(All().begin(), All().end(), [](const auto& s) { return s->Root; }));
}

void NextFrame::await_suspend(std::coroutine_handle<> waiting)
{
    // Started in frame 10, the wait survives a Tick later in that same frame and ends in frame 11.
    const int64_t frame = Time::FrameCount();
    detail::WaitOn(waiting, [frame] { return Time::FrameCount() > frame; });
}

void Frames::await_suspend(std::coroutine_handle<> waiting)
{
    const int64_t until = Time::FrameCount() + Count;
    detail::WaitOn(waiting, [until] { return Time::FrameCount() >= until; });
}

void Seconds::await_suspend(std::coroutine_handle<> waiting)
{
    // Checked once per Tick, so the wait ends at the first Tick at or after the deadline: 1.5
    // seconds from 10.0 ends at 11.5 or slightly later.
    const double until = Time::Now() + Duration;
    detail::WaitOn(waiting, [until] { return Time::Now() >= until; });
}

void RealSeconds::await_suspend(std::coroutine_handle<> waiting)
{
    const double until = Time::UnscaledNow() + Duration;
    detail::WaitOn(waiting, [until] { return Time::UnscaledNow() >= until; });
}

} // namespace engine
