// The factory of the vibrator for this platform, and the vibrators of the platforms it can make.
#pragma once

#include <memory>

#include "framework/managers/IVibrate.h"

namespace platform::sdk
{
class Haptics;
}

namespace framework
{

// Every kind is the same medium impact, which is what this platform's haptics feel best at; connected
// controllers rumble with it.
class AndroidVibrator final : public IVibrate
{
public:
    // `haptics` must outlive the vibrator.
    explicit AndroidVibrator(platform::sdk::Haptics& haptics);
    void Initialize() override;
    void PlayVibrate(VibrateType Type) override;
    void Release() override;

private:
    platform::sdk::Haptics& _haptics;
};

// Each kind its own impact: Heavy and Medium as named, anything else a selection tick.
class iOSVibrator final : public IVibrate
{
public:
    // `haptics` must outlive the vibrator.
    explicit iOSVibrator(platform::sdk::Haptics& haptics);
    void Initialize() override;
    void PlayVibrate(VibrateType Type) override;
    void Release() override;

private:
    platform::sdk::Haptics& _haptics;
};

// For a device without haptics: does nothing.
class EmptyVibrator final : public IVibrate
{
public:
    void Initialize() override {}
    void PlayVibrate(VibrateType) override {}
    void Release() override {}
};

struct VibratorFactory
{
    // This platform's vibrator, initialised; the empty one when the platform brings no haptics.
    static std::unique_ptr<IVibrate> GetVibrator();
};

} // namespace framework
