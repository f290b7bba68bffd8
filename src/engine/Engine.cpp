#include "engine/Engine.h"

#include <chrono>

#include "engine/Input.h"
#include "engine/async/Stream.h"
#include "engine/async/Task.h"
#include "engine/motion/Motion.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/UiSystem.h"

namespace engine
{
namespace
{
Engine::FrameSplit lastSplit;
bool laidOutByDrawing = false;

double MillisecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}
} // namespace

void Engine::Frame(float seconds, const std::vector<platform::Event>& events, bool draw)
{
    const auto start = std::chrono::steady_clock::now();
    Time::Advance(seconds);
    World& world = World::I();

    Input::BeginFrame(events);
    for (const platform::Event& event : events)
    {
        switch (event.Type)
        {
        case platform::EventType::Pause:
            world.CallApplicationPause(true);
            break;
        case platform::EventType::Resume:
            world.CallApplicationPause(false);
            break;
        case platform::EventType::FocusLost:
            world.CallApplicationFocus(false);
            break;
        case platform::EventType::FocusGained:
            world.CallApplicationFocus(true);
            break;
        default:
            break;
        }
    }
    // The last frame's drawing laid the UI out after everything that frame changed; a frame that begins
    // without events (no pointer, resize or pause) goes on from that layout instead of laying it out again.
    UiSystem::DispatchPointerEvents(!events.empty() || !laidOutByDrawing);
    laidOutByDrawing = false;
    world.StartNewComponents();
    world.CallFrame();
    Streams::TickFrame();
    Routines::Tick();
    Streams::TickTimers();
    Motion::Tick();
    world.CallEndOfFrame();
    Streams::TickEndOfFrame();
    world.DestroyPending();
    // A frame that changes scenes keeps the last picture: the new scene is first drawn after a frame of its
    // own has started, moved and placed everything, so no half-built picture shows between scenes.
    const bool changedScenes = world.PerformSceneLoads();
    lastSplit.UpdateMs = MillisecondsSince(start);
    lastSplit.DrawMs = 0;
    if (draw && !changedScenes)
    {
        const auto drawStart = std::chrono::steady_clock::now();
        Draw();
        lastSplit.DrawMs = MillisecondsSince(drawStart);
    }
}

Engine::FrameSplit Engine::LastFrameSplit()
{
    return lastSplit;
}

void Engine::Draw()
{
    RenderSystem::DrawScene();
    static UiDrawList list;
    list.Clear();
    UiSystem::BuildDrawList(list);
    laidOutByDrawing = true;
    RenderSystem::DrawUi(list);
}

void Engine::Shutdown()
{
    Routines::Clear();
    Motion::Clear();
    World::I().Shutdown();
    UiSystem::ReleaseGpu();
    RenderSystem::Shutdown();
}

} // namespace engine
