// The boot: one ordered routine that prepares everything the game needs and then loads "InGame". It starts
// the game manager, asks for the consents the player's time zone requires, loads the master data, applies
// the forced-update rule, grants the first skin and item, sets up sound and vibration, and hands over.
//
// A step that fails ends the boot on a popup that says what happened: the save cannot be opened, the master
// data cannot be loaded, the app is too old, or a step raised an error. Yes quits (or, for the forced
// update, opens the store); none of these popups can be closed otherwise.
#pragma once

#include <string_view>

#include "engine/async/Task.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "framework/managers/LKAudioManager.h"
#include "framework/managers/LKVibrateManager.h"
#include "framework/popups/BasePopup.h"

namespace scenes::boot
{

class LoadingPresenter : public engine::Component
{
public:
    // Set by the scene. After a reboot the scene's own copies have removed themselves; the boot then sets up
    // the managers that survived.
    engine::Ref<framework::LKAudioManager> _audioManager;
    engine::Ref<framework::LKVibrateManager> _hapticManager;

    void OnStarted() override;

    engine::Task<> LoadingAppAsync();
    engine::Task<> ShowConfirmationOfTermsPopup();
    engine::Task<> ShowNotificationRequestPopup();
    engine::Task<> ShowOfflinePopup();
    engine::Task<> ShowForceUpdateAppPopup();
    engine::Task<> ShowGDPRConfigPopup();
    engine::Task<> LoadNextSceneAsync();
    // Connects the attribution service; the ad revenue reaches it through the analytics start.
    void SetTenjin();

    // The popup that ended the boot, or null while it runs or once it has handed over.
    framework::CommonPopup* FailurePopup() const { return _failurePopup.Get(); }

private:
    engine::Task<> Steps();
    // The master load failed: the offline popup, and every routine of the boot stops.
    void OnMasterDataFailed();
    // A "Error" popup with `description`, Yes only, and Yes quits.
    framework::CommonPopup* ShowQuitPopup(std::string_view title, std::string_view description);
    void GrantFirstSkinAndItem();

    engine::Ref<framework::CommonPopup> _failurePopup;
};

} // namespace scenes::boot
