// The pointer and keyboard as the frame sees them: what is held, and what went down or up this frame.
#pragma once

#include <glm/glm.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Event.h"

namespace engine
{

// Keys by the keyboard layer's names; the game asks for the few it uses.
enum class KeyCode
{
    None,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Alpha0,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    Space,
    Return,
    Escape,
    Backspace,
    Tab,
    Delete,
    LeftArrow,
    RightArrow,
    UpArrow,
    DownArrow,
    LeftShift,
    RightShift,
    LeftControl,
    RightControl,
};

KeyCode KeyCodeFromName(std::string_view name);
std::string_view KeyCodeName(KeyCode key);

class Input
{
public:
    // Pointer position in screen pixels, origin top left.
    static glm::vec2 PointerPosition() { return _pointer; }
    static bool GetMouseButton(int button) { return Valid(button) && _held[button]; }
    static bool GetMouseButtonDown(int button) { return Valid(button) && _down[button]; }
    static bool GetMouseButtonUp(int button) { return Valid(button) && _up[button]; }
    static bool GetKey(KeyCode key) { return Has(_keysHeld, key); }
    static bool GetKeyDown(KeyCode key) { return Has(_keysDown, key); }
    static bool GetKeyUp(KeyCode key) { return Has(_keysUp, key); }
    // Text typed this frame, UTF-8.
    static const std::string& TypedText() { return _typed; }
    static float ScrollDelta() { return _scroll; }

    // Presses and releases of this frame, in order, for the UI's pointer pass.
    struct PointerEvent
    {
        platform::EventType Type;
        glm::vec2 Position;
        int Button;
    };
    static const std::vector<PointerEvent>& PointerEvents() { return _pointerEvents; }

    // Called by the loop with the frame's events, before anything else reads input.
    static void BeginFrame(const std::vector<platform::Event>& events);

private:
    static bool Valid(int button) { return button >= 0 && button < 3; }
    static bool Has(const std::vector<KeyCode>& keys, KeyCode key);

    static inline glm::vec2 _pointer{0};
    static inline bool _held[3] = {};
    static inline bool _down[3] = {};
    static inline bool _up[3] = {};
    static inline std::vector<KeyCode> _keysHeld;
    static inline std::vector<KeyCode> _keysDown;
    static inline std::vector<KeyCode> _keysUp;
    static inline std::vector<PointerEvent> _pointerEvents;
    static inline std::string _typed;
    static inline float _scroll = 0;
};

} // namespace engine
