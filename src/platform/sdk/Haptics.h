// Short haptic feedback by kind. The desktop version journals each call and rumbles the first connected
// game controller, if any.
#pragma once

#include <memory>

#include "platform/sdk/Journal.h"

using SDL_GameController = struct _SDL_GameController;

namespace platform::sdk
{

enum class HapticKind
{
    Selection,
    Light,
    Medium,
    Heavy,
};

class Haptics
{
public:
    virtual ~Haptics() = default;

    // Before the first Play; Release undoes it.
    virtual void Initialize() = 0;
    virtual void Play(HapticKind kind) = 0;
    virtual void Release() = 0;
};

class DesktopHaptics final : public Haptics
{
public:
    // `rumble` false leaves controllers alone (tests, the driver).
    DesktopHaptics(std::shared_ptr<Journal> journal, bool rumble = true);
    ~DesktopHaptics() override;

    void Initialize() override;
    void Play(HapticKind kind) override;
    void Release() override;

private:
    SDL_GameController* Controller();
    void Close();

    std::shared_ptr<Journal> _journal;
    bool _rumble;
    bool _subsystemOpen = false;
    SDL_GameController* _controller = nullptr;
};

} // namespace platform::sdk
