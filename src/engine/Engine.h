// One frame of the game, in the engine's fixed order:
// platform events; UI pointer events; OnStarted of new components; frame updates and per-frame streams;
// routines, tasks and timers; tweens, animators, particles; end-of-frame hooks; destruction; pending scene
// loads; drawing. Time is handed in, never read inside, so tests step the same loop on a virtual clock.
//
// Drawing happens only when the picture would change: a frame reads what it would draw (the 3D scene and the UI's
// draw list) and compares its digest with that of the picture drawn last; an equal one is neither drawn nor
// presented. So nothing that moves, fades, types or loads has to announce itself, and a board at rest costs
// the update alone.
#pragma once

#include <vector>

#include "platform/Event.h"

namespace engine
{

class Engine
{
public:
    // With `draw`, the frame draws when its picture differs from the last one drawn, or an Exposed event asks.
    static void Frame(float seconds, const std::vector<platform::Event>& events, bool draw);
    // Draws the current state without running a frame, whether it changed or not (screenshots).
    static void Draw();
    // Destroys every scene, routine and tween; nothing runs after it.
    static void Shutdown();

    // Where the last Frame's time went, in milliseconds of the steady clock: everything before drawing, and
    // the drawing calls (the rasteriser may finish them later, when the window presents).
    struct FrameSplit
    {
        double UpdateMs = 0;
        double DrawMs = 0;
        // False when the frame's picture would have equalled the last one drawn, or it was not asked to draw: the
        // target still holds that picture and there is nothing new to present.
        bool Drew = false;
    };
    static FrameSplit LastFrameSplit();
};

} // namespace engine
