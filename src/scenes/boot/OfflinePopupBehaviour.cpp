/*
 * Each check brings the popup held in _offlinePopup in line with the switch and the network state.
 * ShowPopup passes the repeat check on as onYes, so a press while still offline ends in a new
 * popup.
 */
#include "scenes/boot/OfflinePopupBehaviour.h"

#include <string>

#include "framework/Global.h"
#include "framework/LKApplication.h"
#include "framework/managers/LKPopupManager.h"

namespace scenes::boot
{

void OfflinePopupBehaviour::ShowPopupWhileNetworkUnreachable()
{
    if (!_popupEnabled || framework::LKApplication::InternetReachable())
    {
        HidePopup();
        return;
    }
    if (!_offlinePopup)
    {
        // The action tests a Ref instead of holding a bare this, so a press after this component
        // is gone does not reach a dead object.
        engine::Ref<OfflinePopupBehaviour> self(this);
        ShowPopup(
            [self]
            {
                if (self)
                {
                    self->ShowPopupWhileNetworkUnreachable();
                }
            });
    }
}

void OfflinePopupBehaviour::DisableIfNetworkUnreachable()
{
    if (!framework::LKApplication::InternetReachable())
    {
        // Nothing in this class sets the switch back, so later checks take the hiding branch even
        // when offline.
        _popupEnabled = false;
        HidePopup();
    }
}

void OfflinePopupBehaviour::ShowPopup(std::function<void()> onYes)
{
    HidePopup();
    framework::LKPopupManager* popups = framework::LKPopupManager::I();
    framework::CommonPopup* popup = popups ? popups->Create<framework::CommonPopup>(framework::Popup::Common) : nullptr;
    if (!popup)
    {
        return;
    }
    _offlinePopup = popup;
    popup->Init(std::string(framework::GlobalWord::FailDownloadMasterdataTitle),
                std::string(framework::GlobalWord::FailDownloadMasterdataWord));
    // Only Yes answers it: there is nothing to close it into.
    popup->HideCloseBtn();
    // The capture reads the popup's own action before the assignment replaces it. HidePopup must
    // come before onYes: it clears _offlinePopup, and the repeated check opens nothing while that
    // is still set.
    popup->YesEvent =
        [self = engine::Ref<OfflinePopupBehaviour>(this), hide = popup->YesEvent, onYes = std::move(onYes)]
    {
        if (hide)
        {
            hide();
        }
        if (self)
        {
            self->HidePopup();
        }
        if (onYes)
        {
            onYes();
        }
    };
    popup->Show();
}

void OfflinePopupBehaviour::HidePopup()
{
    if (framework::CommonPopup* popup = _offlinePopup.Get())
    {
        // Cleared before Hide, so a call that comes back here meanwhile finds nothing left to
        // hide.
        _offlinePopup = nullptr;
        popup->Hide();
    }
}

} // namespace scenes::boot
