/*
 * Builds popups from templates under one root and tracks them by a count and a stack of references
 * that do not keep them alive. Counted popups remember the scene they were opened over and are
 * destroyed when it unloads, or together by RemoveAll. The log bar popup stays outside both
 * records: it is cached and handed out again. The loading, wallet, key and setting objects are
 * optional, and calls for a missing one do nothing. A hidden tap gesture, open until its timer
 * runs out, shows the ad debugger.
 */
#include "framework/managers/LKPopupManager.h"

#include <algorithm>
#include <string>

#include "engine/async/Stream.h"
#include "engine/scene/Resources.h"
#include "engine/scene/World.h"
#include "framework/Global.h"
#include "framework/LKApplication.h"
// The hidden gesture reports itself to analytics, and the wallet reads the player's coins (upward calls of
// the framework).
#include "services/AnalyticsService.h"
#include "services/PlayerService.h"

namespace framework
{

void LKPopupManager::OnCreated()
{
    LKSingletonBehaviour::OnCreated();
    // The base call can leave this object marked for destruction; such an instance must not go on
    // to listen for unloading scenes.
    if (Object().IsDestroying())
    {
        return;
    }
    engine::Listen(*this, engine::World::I().SceneUnloaded(), [this](engine::Scene& scene) { CloseWith(scene); });
}

void LKPopupManager::OnStarted()
{
    LKSingletonBehaviour::OnStarted();
    HideLoading();
    RegisterShowMaxDebugMenuEvent();
}

BasePopup* LKPopupManager::CreatePopup(Popup type, bool wallet)
{
    // A living log bar is returned before anything else happens, so `wallet` has no effect in that
    // case. Once it has been destroyed, the reference tests false and a new one is built below.
    if (type == Popup::LogBarPopup && _logBarPopupCache)
    {
        return _logBarPopupCache.Get();
    }
    const std::string path = std::string(ResourcesData::PopupPath) + "/" + std::string(PopupPath(type));
    const engine::Template* source = LKResource::LoadTemplate(path, LKResource::LoadType::BuildIn);
    if (!source)
    {
        return nullptr;
    }
    // This comes after the template test, so a popup that cannot be loaded does not bring up the
    // wallet.
    if (WalletPanel* panel = _wallet.Get(); wallet && panel)
    {
        panel->Show();
    }
    engine::SceneObject& made = engine::Resources::Instantiate(*source, _root.Get());
    BasePopup* popup = made.GetComponent<BasePopup>();
    if (type == Popup::LogBarPopup)
    {
        _logBarPopupCache = popup;
    }
    else if (popup)
    {
        popup->_counted = true;
        // The game's own scene, not a screen loaded over it: the skin screen closing takes no popup with it.
        const std::vector<engine::Scene*> scenes = engine::World::I().LoadedScenes();
        // The first loaded scene is taken; the active one stands in when the list is empty.
        // CloseWith later compares this pointer with the scene being unloaded.
        popup->_openedOver = scenes.empty() ? engine::World::I().ActiveScene() : scenes.front();
        IncreaseCount(made);
    }
    // The new popup was added after the toast under the same root, so the toast is moved last
    // again to stay in front of it.
    if (BasePopup* toast = _logBarPopupCache.Get())
    {
        toast->GetTransform().SetAsLastSibling();
    }
    return popup;
}

void LKPopupManager::IncreaseCount(engine::SceneObject& popup)
{
    ++_popupCount;
    _displayedStack.emplace_back(popup);
}

void LKPopupManager::DecreaseCount()
{
    // The floor at 0 matters after RemoveAll, which has already zeroed the count: a late call
    // would otherwise make it -1, and the next popup would bring it to 0 instead of 1.
    _popupCount = std::max(_popupCount - 1, 0);
    // Popups that have gone need no place on the stack.
    std::erase_if(_displayedStack,
                  [](const engine::Ref<engine::SceneObject>& popup) { return !popup || popup->IsDestroying(); });
    engine::Resources::UnloadUnused();
}

void LKPopupManager::RemoveAll()
{
    _popupCount = 0;
    // Goes from the newest popup to the oldest. An entry whose popup has already gone is just
    // popped.
    while (!_displayedStack.empty())
    {
        if (engine::SceneObject* popup = _displayedStack.back().Get())
        {
            if (auto* base = popup->GetComponent<BasePopup>())
            {
                // Already taken off the count.
                base->_counted = false;
            }
            engine::World::I().Destroy(*popup);
        }
        _displayedStack.pop_back();
    }
    engine::Resources::UnloadUnused();
}

void LKPopupManager::CloseWith(engine::Scene& scene)
{
    // Walks a copy because DecreaseCount erases from _displayedStack; a popup that led to that
    // call while being destroyed would invalidate the iteration. The count and the stack are not
    // changed here, unlike in RemoveAll.
    for (const engine::Ref<engine::SceneObject>& object : std::vector(_displayedStack))
    {
        engine::SceneObject* popup = object.Get();
        BasePopup* base = popup ? popup->GetComponent<BasePopup>() : nullptr;
        if (base && base->_openedOver == &scene && !popup->IsDestroying())
        {
            engine::World::I().Destroy(*popup);
        }
    }
}

bool LKPopupManager::IsLoading() const
{
    return _loading && _loading->ActiveSelf();
}

void LKPopupManager::ShowLoading()
{
    if (engine::SceneObject* loading = _loading.Get())
    {
        loading->SetActive(true);
    }
}

void LKPopupManager::HideLoading()
{
    if (engine::SceneObject* loading = _loading.Get())
    {
        loading->SetActive(false);
    }
}

void LKPopupManager::ShowWallet()
{
    WalletPanel* panel = _wallet.Get();
    if (!panel)
    {
        return;
    }
    // The coin number is read afresh at each call and set before the panel appears, so an old
    // amount is not shown first.
    panel->Init(services::PlayerService::I().Coin());
    panel->Show();
}

void LKPopupManager::HideWallet()
{
    if (WalletPanel* panel = _wallet.Get())
    {
        panel->Hide();
    }
}

void LKPopupManager::ShowKey(int keyCount)
{
    KeyPanel* panel = _key.Get();
    if (!panel)
    {
        return;
    }
    panel->Init(keyCount);
    panel->Show();
}

void LKPopupManager::HideKey()
{
    if (KeyPanel* panel = _key.Get())
    {
        panel->Hide();
    }
}

void LKPopupManager::ShowSetting()
{
    if (SettingPanel* panel = _setting.Get())
    {
        panel->Show();
    }
}

void LKPopupManager::HideSetting()
{
    if (SettingPanel* panel = _setting.Get())
    {
        panel->Hide();
    }
}

void LKPopupManager::RegisterShowMaxDebugMenuEvent()
{
    engine::Button* button = _showMaxMenuBtn.Get();
    // Without the button there is no gesture, and the timer is not started either.
    if (!button)
    {
        return;
    }
    button->OnClick().Subscribe(*this,
                                [this]
                                {
                                    ++_tapShowMaxMenuCount;
                                    // The tap count is not reset: 29 taps do nothing, the 30th
                                    // opens the debugger, and so does each further tap while the
                                    // gesture is still valid. Each opening also sends its own
                                    // analytics event.
                                    if (_tapShowMaxMenuCount >= 30 && _isValidShowMaxMenu)
                                    {
                                        LKApplication::Sdk().Ads->ShowMediationDebugger();
                                        services::AnalyticsService::I().SendShowMaxDebugMenuEvent();
                                    }
                                });
    engine::Streams::Timer(30).Subscribe(*this,
                                         [this]
                                         {
                                             // Clearing the flag ends the gesture by itself, even
                                             // if the button has gone or is activated again later;
                                             // hiding the button then takes it off the screen.
                                             _isValidShowMaxMenu = false;
                                             if (engine::Button* gesture = _showMaxMenuBtn.Get())
                                             {
                                                 gesture->Object().SetActive(false);
                                             }
                                         });
}

} // namespace framework
