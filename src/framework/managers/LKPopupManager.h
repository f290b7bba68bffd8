// The popup layer: the only way to open a popup is Create with a kind. It counts the open popups (world taps
// are ignored while any is open), keeps the toast layer above them, owns the loading overlay, and arms a
// hidden gesture that opens the ad mediation's debugger during the first 30 seconds of a run.
//
// A popup never outlives the game's scene it was opened over: those still open close when that scene is
// replaced (a screen loaded over it, such as the skin screen, takes none with it when it closes), and whoever
// waits on them hears that they ended.
#pragma once

#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "framework/LKResource.h"
#include "framework/Singleton.h"
#include "framework/popups/BasePopup.h"
#include "framework/popups/KeyPanel.h"
#include "framework/popups/Popup.h"
#include "framework/popups/SettingPanel.h"
#include "framework/popups/WalletPanel.h"

namespace framework
{

class LKPopupManager : public LKSingletonBehaviour<LKPopupManager>
{
public:
    // Set by the template.
    engine::Ref<engine::SceneObject> _root;
    engine::Ref<engine::SceneObject> _loading;
    engine::Ref<WalletPanel> _wallet;
    engine::Ref<KeyPanel> _key;
    engine::Ref<SettingPanel> _setting;
    engine::Ref<engine::Button> _showMaxMenuBtn;

    // The popup's component of class T, or null (with the loader's error line) when the kind has no template
    // or the template has no T. With `wallet` the coin panel comes on too, its count as it was.
    template <class T>
    T* Create(Popup type, bool wallet = false)
    {
        return dynamic_cast<T*>(CreatePopup(type, wallet));
    }

    int PopupCount() const { return _popupCount; }
    void SetPopupCount(int count) { _popupCount = count; }
    void IncreaseCount(engine::SceneObject& popup);
    // Never below 0; then lets go of assets nothing holds any more.
    void DecreaseCount();
    // Destroys every counted popup still open and sets the count to 0.
    void RemoveAll();

    bool IsLoading() const;
    void ShowLoading();
    void HideLoading();
    void RegisterShowMaxDebugMenuEvent();

    // The panels above the game. The wallet shows the player's coins and the keys `keyCount` icons; the
    // setting panel shows only in the consent region.
    void ShowWallet();
    void HideWallet();
    void ShowKey(int keyCount);
    void HideKey();
    void ShowSetting();
    void HideSetting();

    void OnCreated() override;
    void OnStarted() override;

private:
    BasePopup* CreatePopup(Popup type, bool wallet);
    // Those opened while `scene` was current close with it.
    void CloseWith(engine::Scene& scene);

    int _tapShowMaxMenuCount = 0;
    bool _isValidShowMaxMenu = true;
    int _popupCount = 0;
    std::vector<engine::Ref<engine::SceneObject>> _displayedStack;
    engine::Ref<BasePopup> _logBarPopupCache;
};

} // namespace framework
