// Short haptic feedback for game moments and buttons. The master data say whether this platform vibrates
// at all and which kind each moment gets; the player's vibration switch silences all of it.
#pragma once

#include <array>
#include <map>
#include <memory>

#include "framework/Singleton.h"
#include "framework/managers/IVibrate.h"

namespace framework
{

// The moments that have a haptic of their own.
enum class HapticTimingType
{
    OnPieceContainerClear = 0,
    OnPickPiece = 1,
    OnPutPiece = 2,
    OnStageClear = 3,
    OnUseRevert = 4,
    OnUseAddContainer = 5,
};

class LKVibrateManager : public LKSingletonBehaviour<LKVibrateManager>
{
public:
    // Made on first use, initialised, and released when the manager goes.
    IVibrate& Vibrator();

    // Once the master data are cached, and again after each reload: reads whether haptics are on and the
    // kind of every moment. A kind that is not defined is reported and stays silent.
    void Setup();
    // Off when vibrate_enable_os_type is exactly 0 or exactly 1; any other value turns haptics on.
    bool CheckEnableVibrate() const;
    // The moment's kind, as Setup read it; a moment without one stays silent.
    void PlayHaptic(HapticTimingType hapticTimingType);
    // Nothing for None, with haptics off, or with the player's switch off.
    void PlayVibrate(VibrateType Type);

    // The kind Setup read for a moment; None before Setup or while haptics are off.
    VibrateType HapticType(HapticTimingType hapticTimingType) const;
    bool IsEnabled() const { return _enableVibRate; }

    void OnDestroyed() override;

private:
    std::unique_ptr<IVibrate> _Vibrator;
    bool _enableVibRate = false;
    std::map<HapticTimingType, VibrateType> _hapticTypeCache;
};

} // namespace framework
