/*
 * Turns the platform's events into the state that Input's getters read during a frame, and
 * translates key names to KeyCode values and back. BeginFrame first clears what belonged to the
 * last frame, then replays the new events in order; held buttons, held keys and the pointer
 * position carry over. Key events arrive as names and pass through KeyCodeFromName, and a name it
 * does not know changes nothing.
 */
#include "engine/Input.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace engine
{
namespace
{
struct KeyName
{
    KeyCode Key;
    std::string_view Name;
};

// Several names may share one code, and KeyCodeName returns the first match, so the spelling to
// show must come before its aliases: Return gives "Return", not "Enter".
constexpr std::array<KeyName, 20> kNamedKeys = {{
    {KeyCode::Space, "Space"},
    {KeyCode::Return, "Return"},
    {KeyCode::Escape, "Escape"},
    {KeyCode::Backspace, "Backspace"},
    {KeyCode::Tab, "Tab"},
    {KeyCode::Delete, "Delete"},
    {KeyCode::LeftArrow, "Left"},
    {KeyCode::RightArrow, "Right"},
    {KeyCode::UpArrow, "Up"},
    {KeyCode::DownArrow, "Down"},
    {KeyCode::LeftShift, "Left Shift"},
    {KeyCode::RightShift, "Right Shift"},
    {KeyCode::LeftControl, "Left Ctrl"},
    {KeyCode::RightControl, "Right Ctrl"},
    {KeyCode::Return, "Enter"},
    {KeyCode::Return, "Keypad Enter"},
    {KeyCode::LeftArrow, "LeftArrow"},
    {KeyCode::RightArrow, "RightArrow"},
    {KeyCode::UpArrow, "UpArrow"},
    {KeyCode::DownArrow, "DownArrow"},
}};
} // namespace

KeyCode KeyCodeFromName(std::string_view name)
{
    if (name.size() == 1)
    {
        const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
        if (c >= 'A' && c <= 'Z')
        {
            // Relies on A to Z being consecutive in the enum: 'c' is raised to 'C', two past 'A',
            // which gives KeyCode::C.
            return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (c - 'A'));
        }
        if (c >= '0' && c <= '9')
        {
            return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (c - '0'));
        }
    }
    // Keypad digits count as digits.
    if (name.size() == 8 && name.starts_with("Keypad ") && name[7] >= '0' && name[7] <= '9')
    {
        // "Keypad 7" has eight characters with the digit at index 7, so it gives Alpha7, the same
        // code as "7".
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (name[7] - '0'));
    }
    for (const KeyName& named : kNamedKeys)
    {
        // Unlike single letters, these names must match in case.
        if (named.Name == name)
        {
            return named.Key;
        }
    }
    return KeyCode::None;
}

std::string_view KeyCodeName(KeyCode key)
{
    // Static, because the returned view still points into it after the call. Its order must follow
    // the enum from A to Alpha9: Alpha3 lies 29 past A, and index 29 holds "3".
    static const std::string letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    const int index = static_cast<int>(key);
    if (key >= KeyCode::A && key <= KeyCode::Alpha9)
    {
        return std::string_view(letters).substr(static_cast<size_t>(index - static_cast<int>(KeyCode::A)), 1);
    }
    for (const KeyName& named : kNamedKeys)
    {
        if (named.Key == key)
        {
            return named.Name;
        }
    }
    return "";
}

bool Input::Has(const std::vector<KeyCode>& keys, KeyCode key)
{
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

void Input::BeginFrame(const std::vector<platform::Event>& events)
{
    std::fill(std::begin(_down), std::end(_down), false);
    std::fill(std::begin(_up), std::end(_up), false);
    _keysDown.clear();
    _keysUp.clear();
    _pointerEvents.clear();
    _typed.clear();
    _scroll = 0;
    for (const platform::Event& event : events)
    {
        using platform::EventType;
        switch (event.Type)
        {
        case EventType::PointerDown:
        case EventType::PointerUp:
        case EventType::PointerMove:
        {
            _pointer = {event.X, event.Y};
            // Keeps the index inside the three-element arrays: button 5 counts as 2, and -1 as 0.
            const int button = std::clamp(event.Button, 0, 2);
            if (event.Type == EventType::PointerDown)
            {
                _held[button] = true;
                // Kept apart from the held flag, so a press and release within one frame still
                // show as both down and up, though the button ends up not held.
                _down[button] = true;
            }
            else if (event.Type == EventType::PointerUp)
            {
                _held[button] = false;
                _up[button] = true;
            }
            _pointerEvents.push_back({event.Type, _pointer, button});
            break;
        }
        case EventType::Scroll:
            _scroll += event.ScrollY;
            break;
        case EventType::KeyDown:
            if (KeyCode key = KeyCodeFromName(event.Key); key != KeyCode::None)
            {
                // Added for every KeyDown, even of a key already held, whereas the held list takes
                // a key once.
                _keysDown.push_back(key);
                if (!Has(_keysHeld, key))
                {
                    _keysHeld.push_back(key);
                }
            }
            break;
        case EventType::KeyUp:
            if (KeyCode key = KeyCodeFromName(event.Key); key != KeyCode::None)
            {
                _keysUp.push_back(key);
                _keysHeld.erase(std::remove(_keysHeld.begin(), _keysHeld.end(), key), _keysHeld.end());
            }
            break;
        case EventType::Text:
            _typed += event.Text;
            break;
        case EventType::FocusLost:
            // Keys released while another window had focus must not stay held.
            _keysHeld.clear();
            break;
        default:
            break;
        }
    }
}

} // namespace engine
