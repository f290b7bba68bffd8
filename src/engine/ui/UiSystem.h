// The UI's two passes over every root canvas of the loaded scenes: pointer events (each press, release,
// click, drag and scroll of the frame to the topmost raycast target under the pointer, see Pointer.h) and
// drawing, back to front. Both lay the canvases out first.
//
// Canvases are ordered by SortOrder, then by scene (surviving objects first, then load order) and root order;
// inside a canvas later siblings are on top. Groups that do not block input, and clip rectangles, hide what
// they cover from the pointer.
#pragma once

#include <glm/glm.hpp>

#include "engine/render/UiDrawList.h"

namespace engine
{

class Component;
class Visual;

class UiSystem
{
public:
    // Lays the canvases out (unless `layOut` says the last layout still holds), then hands this frame's
    // presses, releases, drags and scrolls to the elements under the pointer.
    static void DispatchPointerEvents(bool layOut);
    // Fills the list with every active canvas of the loaded scenes, back to front. Needs the GL context.
    static void BuildDrawList(UiDrawList& list);

    // The raycast target that the pointer would hit at a screen point, or null.
    static Visual* HitTest(glm::vec2 screen);
    // The component that a tap at a screen point would click, or null.
    static Component* ClickTargetAt(glm::vec2 screen);
    // Lays out every canvas now; the passes do it themselves.
    static void Layout();
    // Screen pixels that a held pointer moves before a drag starts.
    static float DragThreshold();
    // Forgets the GPU textures of the UI; call before the GL context goes.
    static void ReleaseGpu();
};

} // namespace engine
