/*
 * Maps vibration kinds onto the platform haptics and picks the vibrator to use. GetVibrator takes
 * the application's Haptics if there is one, wraps it by reference, and initialises the result
 * before handing it over; PlayVibrate then forwards to the wrapped object.
 */
#include "framework/managers/VibratorFactory.h"

#include "framework/LKApplication.h"
#include "platform/sdk/Haptics.h"

namespace framework
{

AndroidVibrator::AndroidVibrator(platform::sdk::Haptics& haptics)
    : _haptics(haptics)
{
}

// The haptics need opening before they can rumble a controller, so the vibrator opens them even though it
// has nothing of its own to prepare.
void AndroidVibrator::Initialize()
{
    _haptics.Initialize();
}

void AndroidVibrator::PlayVibrate(VibrateType)
{
    _haptics.Play(platform::sdk::HapticKind::Medium);
}

void AndroidVibrator::Release()
{
    _haptics.Release();
}

iOSVibrator::iOSVibrator(platform::sdk::Haptics& haptics)
    : _haptics(haptics)
{
}

void iOSVibrator::Initialize()
{
    _haptics.Initialize();
}

void iOSVibrator::PlayVibrate(VibrateType Type)
{
    switch (Type)
    {
    case VibrateType::Medium:
        _haptics.Play(platform::sdk::HapticKind::Medium);
        break;
    case VibrateType::Heavy:
        _haptics.Play(platform::sdk::HapticKind::Heavy);
        break;
    // None would land here too and tick; silence for None is decided earlier, in
    // LKVibrateManager::PlayVibrate.
    default:
        _haptics.Play(platform::sdk::HapticKind::Selection);
        break;
    }
}

void iOSVibrator::Release()
{
    _haptics.Release();
}

std::unique_ptr<IVibrate> VibratorFactory::GetVibrator()
{
    std::unique_ptr<IVibrate> vibrator;
    if (platform::sdk::Haptics* haptics = LKApplication::Sdk().Haptics.get())
    {
        // The vibrator only borrows the haptics, so it has to be released while the SDK object
        // still holds them.
        vibrator = std::make_unique<AndroidVibrator>(*haptics);
    }
    else
    {
        vibrator = std::make_unique<EmptyVibrator>();
    }
    vibrator->Initialize();
    return vibrator;
}

} // namespace framework
