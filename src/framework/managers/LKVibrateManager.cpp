/*
 * Turns a game moment into a vibration, or into silence. Setup reads the on/off parameter and one
 * kind per moment from ParameterService into a cache; PlayHaptic looks the moment up there and
 * hands the kind to PlayVibrate, which applies the remaining checks and drives the vibrator. Until
 * Setup has run, the enabled flag is false and nothing plays.
 */
#include "framework/managers/LKVibrateManager.h"

#include <stdexcept>
#include <string_view>

#include <fmt/format.h>

#include "engine/Log.h"
#include "framework/Const.h"
#include "framework/GlobalEnumUtility.h"
#include "framework/managers/VibratorFactory.h"
#include "services/ParameterService.h"
#include "services/PlayerService.h"

namespace framework
{
namespace
{
struct MomentKey
{
    HapticTimingType Moment;
    std::string_view Key;
};

// Setup walks this table, so a moment without a row here gets no cache entry and HapticType
// answers None for it.
constexpr std::array<MomentKey, 6> MomentKeys = {{
    {HapticTimingType::OnPieceContainerClear, framework::Const::VibrateTypeOnPieceContainerClear},
    {HapticTimingType::OnPickPiece, framework::Const::VibrateTypeOnPickPiece},
    {HapticTimingType::OnPutPiece, framework::Const::VibrateTypeOnPutPiece},
    {HapticTimingType::OnStageClear, framework::Const::VibrateTypeOnStageClear},
    {HapticTimingType::OnUseRevert, framework::Const::VibrateTypeOnUseRevert},
    {HapticTimingType::OnUseAddContainer, framework::Const::VibrateTypeOnUseAddContainer},
}};
} // namespace

IVibrate& LKVibrateManager::Vibrator()
{
    if (!_Vibrator)
    {
        _Vibrator = VibratorFactory::GetVibrator();
    }
    return *_Vibrator;
}

bool LKVibrateManager::CheckEnableVibrate() const
{
    const float osType = services::ParameterService::I().GetParam(framework::Const::VibrateEnableOSType);
    return osType != 0.0f && osType != 1.0f;
}

void LKVibrateManager::Setup()
{
    // A reboot reloads the master data and sets up again: the new rows replace the old ones.
    _hapticTypeCache.clear();
    // The cache is cleared before this check, so with haptics off it stays empty and HapticType
    // gives None for every moment.
    _enableVibRate = CheckEnableVibrate();
    if (!_enableVibRate)
    {
        return;
    }
    const services::ParameterService& parameters = services::ParameterService::I();
    for (const MomentKey& entry : MomentKeys)
    {
        const int value = parameters.GetIntParam(entry.Key);
        VibrateType type = VibrateType::None;
        try
        {
            type = GlobalEnumUtility::ToEnum<VibrateType>(value);
        }
        catch (const std::invalid_argument&)
        {
            // One bad cell silences its moment and leaves the others as the sheet has them.
            engine::Log::Error(
                fmt::format("parameter {}: {} is not a kind of vibration (0 to 3); it stays silent", entry.Key, value));
        }
        // Stored even after a failed conversion, where the type is still the None it started with.
        _hapticTypeCache[entry.Moment] = type;
    }
}

VibrateType LKVibrateManager::HapticType(HapticTimingType hapticTimingType) const
{
    const auto found = _hapticTypeCache.find(hapticTimingType);
    return found == _hapticTypeCache.end() ? VibrateType::None : found->second;
}

void LKVibrateManager::PlayHaptic(HapticTimingType hapticTimingType)
{
    if (_enableVibRate)
    {
        PlayVibrate(HapticType(hapticTimingType));
    }
}

void LKVibrateManager::PlayVibrate(VibrateType Type)
{
    // The player's switch is read on each call, so a change applies to the next vibration. These
    // checks come before Vibrator(), which would otherwise create and initialise a vibrator that
    // has nothing to play.
    if (Type == VibrateType::None || !_enableVibRate || !services::PlayerService::I().Vibe())
    {
        return;
    }
    Vibrator().PlayVibrate(Type);
}

void LKVibrateManager::OnDestroyed()
{
    if (_Vibrator)
    {
        _Vibrator->Release();
        _Vibrator.reset();
    }
}

} // namespace framework
