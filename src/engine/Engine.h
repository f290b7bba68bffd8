// One frame of the game, in the engine's fixed order:
// platform events; UI pointer events; OnStarted of new components; frame updates and per-frame streams;
// routines, tasks and timers; tweens, animators, particles; end-of-frame hooks; destruction; pending scene
// loads; drawing. Time is handed in, never read inside, so tests step the same loop on a virtual clock.
#pragma once

#include <vector>

#include "platform/Event.h"

namespace engine
{

class Engine
{
public:
    static void Frame(float seconds, const std::vector<platform::Event>& events, bool draw);
    // Draws the current state without running a frame (screenshots).
    static void Draw();
    // Destroys every scene, routine and tween; nothing runs after it.
    static void Shutdown();

    // Where the last Frame's time went, in milliseconds of the steady clock: everything before drawing, and
    // the drawing calls (the rasteriser may finish them later, when the window presents).
    struct FrameSplit
    {
        double UpdateMs = 0;
        double DrawMs = 0;
    };
    static FrameSplit LastFrameSplit();
};

} // namespace engine
