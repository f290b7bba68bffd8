/*
 * Maps each haptic kind to motor strengths and a duration, journals it, and plays it on a
 * controller found on demand. Initialize must have opened SDL's controller subsystem first;
 * otherwise Play only journals. The open controller is kept between plays until it is detached or
 * Close runs.
 */
#include "platform/sdk/Haptics.h"

#include <SDL.h>

namespace platform::sdk
{
namespace
{

// Filled by position in RumbleFor, so the order of the fields matters.
struct Rumble
{
    const char* Name;
    Uint16 Low;
    Uint16 High;
    Uint32 Milliseconds;
};

// The low motor carries the weight, the high one the snap; a selection tick is barely there.
Rumble RumbleFor(HapticKind kind)
{
    switch (kind)
    {
    case HapticKind::Selection:
        return {"selection", 0x1000, 0x4000, 20};
    case HapticKind::Light:
        return {"light", 0x2000, 0x6000, 30};
    case HapticKind::Medium:
        return {"medium", 0x5000, 0xa000, 40};
    case HapticKind::Heavy:
        return {"heavy", 0xc000, 0xffff, 60};
    }
    return {"medium", 0x5000, 0xa000, 40};
}

} // namespace

DesktopHaptics::DesktopHaptics(std::shared_ptr<Journal> journal, bool rumble)
    : _journal(std::move(journal))
    , _rumble(rumble)
{
}

DesktopHaptics::~DesktopHaptics()
{
    // Close rather than Release, so destruction adds no journal line; after a Release it finds
    // nothing left to do.
    Close();
}

void DesktopHaptics::Initialize()
{
    _journal->Write("haptics", "initialize");
    // SDL counts subsystem starts, so the flag keeps one start to one quit however often
    // Initialize is called. If the start fails, the flag stays false and a later Initialize tries
    // again.
    if (_rumble && !_subsystemOpen)
    {
        _subsystemOpen = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    }
}

void DesktopHaptics::Play(HapticKind kind)
{
    const Rumble rumble = RumbleFor(kind);
    _journal->WriteValue("haptics", "play", rumble.Name);
    if (SDL_GameController* controller = Controller())
    {
        SDL_GameControllerRumble(controller, rumble.Low, rumble.High, rumble.Milliseconds);
    }
}

void DesktopHaptics::Release()
{
    _journal->Write("haptics", "release");
    Close();
}

void DesktopHaptics::Close()
{
    // The controller has to be closed while its subsystem is still running.
    if (_controller)
    {
        SDL_GameControllerClose(_controller);
        _controller = nullptr;
    }
    if (_subsystemOpen)
    {
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
        _subsystemOpen = false;
    }
}

SDL_GameController* DesktopHaptics::Controller()
{
    if (!_subsystemOpen)
    {
        return nullptr;
    }
    if (_controller && SDL_GameControllerGetAttached(_controller))
    {
        return _controller;
    }
    // An unplugged controller's handle is given back before the search for another.
    if (_controller)
    {
        SDL_GameControllerClose(_controller);
        _controller = nullptr;
    }
    // The window's event pump keeps the device list current; a controller plugged in later is found here.
    for (int index = 0; index < SDL_NumJoysticks(); ++index)
    {
        if (SDL_IsGameController(index))
        {
            _controller = SDL_GameControllerOpen(index);
            // A controller that fails to open is passed over for the next; if none opens, the
            // result is null and Play skips the rumble.
            if (_controller)
            {
                break;
            }
        }
    }
    return _controller;
}

} // namespace platform::sdk
