// What the UI pass tells components about the pointer, and the interfaces through which it tells them.
//
// A component takes pointer events by also deriving from one of the handler interfaces below. Each event
// goes to the topmost raycast target under the pointer, then up from its object to the first active,
// enabled component that handles that kind of event:
// - press and release: to whatever is under the pointer at that moment, any button;
// - click: when the primary button is pressed and released over the same click handler, with no drag between;
// - drag start, drag and drag end: to the drag handler found at the press, once the pointer has moved past
//   the drag threshold with the primary button held; a drag cancels the click;
// - scroll: the wheel, to the scroll handler under the pointer.
#pragma once

#include <glm/glm.hpp>

namespace engine
{

struct PointerInfo
{
    // Screen pixels, origin top left.
    glm::vec2 Position{0};
    glm::vec2 PressPosition{0};
    // Movement since the previous event of the same press.
    glm::vec2 Delta{0};
    // 0 primary, 1 secondary, 2 middle.
    int Button = 0;
    // Wheel steps, positive away from the user.
    float Scroll = 0;
};

class PressHandler
{
public:
    virtual ~PressHandler() = default;
    virtual void OnPointerPress(const PointerInfo& /*pointer*/) {}
    virtual void OnPointerRelease(const PointerInfo& /*pointer*/) {}
};

class ClickHandler
{
public:
    virtual ~ClickHandler() = default;
    virtual void OnPointerClick(const PointerInfo& pointer) = 0;
};

class DragHandler
{
public:
    virtual ~DragHandler() = default;
    virtual void OnDragStart(const PointerInfo& /*pointer*/) {}
    virtual void OnDrag(const PointerInfo& pointer) = 0;
    virtual void OnDragEnd(const PointerInfo& /*pointer*/) {}
};

class ScrollHandler
{
public:
    virtual ~ScrollHandler() = default;
    virtual void OnScroll(const PointerInfo& pointer) = 0;
};

} // namespace engine
