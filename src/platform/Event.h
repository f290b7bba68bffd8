// What the platform reports to the game each frame: pointer, keys, typed text and device changes.
#pragma once

#include <string>

namespace platform
{

enum class EventType
{
    PointerDown,
    PointerUp,
    PointerMove,
    Scroll,
    KeyDown,
    KeyUp,
    Text,
    // The app went to the background (minimised, or about to close) and came back.
    Pause,
    Resume,
    FocusLost,
    FocusGained,
    NetworkChanged,
    // The window's picture was lost or stretched (exposed, resized, restored): the next frame draws even when
    // nothing changed.
    Exposed,
    Quit,
};

struct Event
{
    EventType Type = EventType::PointerMove;
    // Pointer position in screen pixels of the game's surface, origin top left.
    float X = 0;
    float Y = 0;
    // 0 primary, 1 secondary, 2 middle; a touch arrives as 0.
    int Button = 0;
    float ScrollY = 0;
    // Key name as the keyboard layer names it ("A", "1", "Space", "Left").
    std::string Key;
    // Typed text, UTF-8.
    std::string Text;
};

} // namespace platform
