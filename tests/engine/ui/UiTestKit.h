// Shared set-up of the UI tests: a reference-sized canvas and pointer events for the frame loop.
#pragma once

#include <vector>

#include "engine/Screen.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "platform/Event.h"
#include "support/Step.h"

namespace ui_test
{

inline engine::Canvas& MakeCanvas(int sortOrder = 0, const char* name = "Canvas")
{
    engine::SceneObject& object = engine::World::I().CreateObject(name);
    object.AddComponent<engine::UiRect>();
    auto& canvas = object.AddComponent<engine::Canvas>();
    canvas.SortOrder = sortOrder;
    object.AddComponent<engine::CanvasFit>();
    return canvas;
}

// A plain rectangle pinned by its centre at a point of the canvas given top-left-down, as a tap would be.
inline engine::Image& MakeBox(engine::SceneObject& parent, const char* name, glm::vec2 center, glm::vec2 size)
{
    engine::UiRect& rect = engine::UiRect::Create(parent, name);
    rect.Pin({0, 1}, size, {center.x, -center.y});
    rect.Pivot = glm::vec2(0.5f);
    return rect.Object().AddComponent<engine::Image>();
}

inline platform::Event Pointer(platform::EventType type, glm::vec2 at)
{
    platform::Event event;
    event.Type = type;
    event.X = at.x;
    event.Y = at.y;
    return event;
}

inline void Press(glm::vec2 at)
{
    testing_support::Step(1, 1.0f / 60, {Pointer(platform::EventType::PointerDown, at)});
}
inline void Release(glm::vec2 at)
{
    testing_support::Step(1, 1.0f / 60, {Pointer(platform::EventType::PointerUp, at)});
}
inline void MoveTo(glm::vec2 at)
{
    testing_support::Step(1, 1.0f / 60, {Pointer(platform::EventType::PointerMove, at)});
}
inline void Tap(glm::vec2 at)
{
    Press(at);
    Release(at);
}
// Press, then `steps` frames of moves along a straight line, then release at the end.
inline void Drag(glm::vec2 from, glm::vec2 to, int steps)
{
    Press(from);
    for (int i = 1; i <= steps; ++i)
    {
        MoveTo(from + (to - from) * (float(i) / float(steps)));
    }
    Release(to);
}

} // namespace ui_test
