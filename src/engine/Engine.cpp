#include "engine/Engine.h"

#include <algorithm>
#include <chrono>
#include <optional>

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
// The digest of the picture in the target, while there is one.
std::optional<uint64_t> drawnDigest;
UiDrawList uiList;

double MillisecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Reads the frame's picture and draws it unless it is the one already drawn; true when it drew.
bool DrawIfChanged(bool always)
{
    const uint64_t scene = RenderSystem::GatherScene();
    uiList.Clear();
    UiSystem::BuildDrawList(uiList);
    laidOutByDrawing = true;
    const uint64_t digest = scene ^ (RenderSystem::Digest(uiList) * 0xFF51AFD7ED558CCDull);
    if (!always && drawnDigest == digest)
    {
        return false;
    }
    RenderSystem::DrawGathered();
    RenderSystem::DrawUi(uiList);
    drawnDigest = digest;
    return true;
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
    lastSplit.Drew = false;
    if (draw && !changedScenes)
    {
        // The window lost its picture (exposed, resized, restored): draw even what is unchanged.
        const bool exposed =
            std::any_of(events.begin(), events.end(),
                        [](const platform::Event& event) { return event.Type == platform::EventType::Exposed; });
        const auto drawStart = std::chrono::steady_clock::now();
        lastSplit.Drew = DrawIfChanged(exposed);
        lastSplit.DrawMs = MillisecondsSince(drawStart);
    }
}

Engine::FrameSplit Engine::LastFrameSplit()
{
    return lastSplit;
}

void Engine::Draw()
{
    DrawIfChanged(true);
}

void Engine::Shutdown()
{
    Routines::Clear();
    Motion::Clear();
    World::I().Shutdown();
    UiSystem::ReleaseGpu();
    RenderSystem::Shutdown();
    drawnDigest.reset();
    uiList.Clear();
}

} // namespace engine
