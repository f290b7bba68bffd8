// The network watchdog of the boot scene: while the device is offline it keeps a popup on screen that says
// so; Yes closes it and checks again at once. The boot switches it off for the whole run when the device is
// offline at the end of the master load; the in-game scene and the game manager's resume call it later.
#pragma once

#include <functional>

#include "engine/scene/Ref.h"
#include "framework/Singleton.h"
#include "framework/popups/BasePopup.h"

namespace scenes::boot
{

class OfflinePopupBehaviour : public framework::LKSingletonBehaviour<OfflinePopupBehaviour>
{
public:
    // One check: the popup while switched on and offline (a second one is never opened), none otherwise.
    void ShowPopupWhileNetworkUnreachable();
    // Offline now: no popup for the rest of the run, and the open one closes.
    void DisableIfNetworkUnreachable();
    // Opens the popup in place of the one open; Yes closes it and then runs `onYes`.
    void ShowPopup(std::function<void()> onYes);
    void HidePopup();

    bool PopupEnabled() const { return _popupEnabled; }
    // The popup open now, or null; it closes with the scene it was opened over.
    framework::CommonPopup* OfflinePopup() const { return _offlinePopup.Get(); }

private:
    bool _popupEnabled = true;
    engine::Ref<framework::CommonPopup> _offlinePopup;
};

} // namespace scenes::boot
