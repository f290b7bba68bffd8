// The game manager: lives in the boot scene and survives every later scene. It runs the start-up settings,
// the master-data load and the one-time filling of the service caches, and reacts when the app goes to the
// background and comes back.
//
// Its flags in the order of a normal start: all false → InitSetting done (isSetting) → master data loaded
// (CasheData: HasMasterCashe, IsInitialized) → pause handling active → Reboot: the next boot of the
// "Loading" scene loads and caches again.
#pragma once

#include <functional>

#include "engine/async/Task.h"
#include "framework/Singleton.h"

namespace scenes::boot
{

class LKGameManager : public framework::LKSingletonBehaviour<LKGameManager>
{
public:
    // The service caches were filled from the master data.
    bool HasMasterCashe() const { return _hasMasterCashe; }
    // Set by Reboot, cleared by CasheData; nothing else reads it.
    bool IsReboot() const { return _isReboot; }
    // Cleared by CasheData, read on resume; nothing sets it.
    bool IsInMaintenance() const { return _isInMaintenance; }
    // Set by CasheData; gates the master load and the pause handling.
    bool IsInitialized() const { return _isInitialized; }
    // No reader and no writer.
    bool IsInGamePause() const { return _isInGamePause; }
    // InitSetting has finished, or Reboot ran.
    bool IsSetting() const { return isSetting; }

    float TimeScale() const { return _TimeScale; }
    // Stored; applied to the engine's time scale only once the caches are filled (CasheData applies it).
    void SetTimeScale(float scale);

    // Culture, frame rate and tweening, then the database and the player's first-run defaults.
    engine::Task<> InitSetting();
    // Once per run (again after Reboot): the master data, then the caches. On a failure `failedCB` runs and
    // this never ends: the caller stops it.
    engine::Task<> LoadMasterDataAsync(std::function<void()> failedCB);
    // Applies the time scale and refreshes the service caches; only the first call does anything.
    void CasheData();
    // The next visit of the "Loading" scene loads the master data and fills the caches again.
    void Reboot();

    // Going to the background cancels the notifications, schedules them again and saves the player; coming
    // back cancels them and checks the network. Nothing before the master data are loaded.
    void OnApplicationPause(bool pauseStatus) override;
    engine::Task<> OnResume();

private:
    bool _hasMasterCashe = false;
    bool _isReboot = false;
    bool _isInMaintenance = false;
    bool _isInitialized = false;
    bool _isInGamePause = false;
    float _TimeScale = 1;
    bool isSetting = false;
};

} // namespace scenes::boot
