/*
 * Moves the player between the settings button, the settings popup and the data-sharing popup so
 * that the button returns once the popups are closed. A click opens the settings popup and hides
 * the panel; from there the player may go on to the data-sharing popup. The hide handlers bring
 * the panel back, and a flag shared by two of them decides which popup's closing does so.
 */
#include "framework/popups/SettingPanel.h"

#include <memory>

#include "framework/managers/LKPopupManager.h"
#include "framework/managers/LKVibrateManager.h"
// The panel opens the game's settings and data-sharing popups and asks the consent region and the banner
// (upward calls of the framework).
#include "scenes/popups/ConfigPopup.h"
#include "scenes/popups/GDPRConfigPopup.h"
#include "services/AdService.h"
#include "services/GDPRService.h"

namespace framework
{

void SettingPanel::OnStarted()
{
    if (engine::Button* button = _settingBtn.Get())
    {
        button->OnClick().Subscribe(*this,
                                    [this]
                                    {
                                        if (LKVibrateManager* vibrate = LKVibrateManager::Instance())
                                        {
                                            vibrate->PlayVibrate(VibrateType::Medium);
                                        }
                                        ShowConfigPopup();
                                        Hide();
                                    });
    }
}

void SettingPanel::Show()
{
    if (services::GDPRService::I().IsGDPRTimeZone())
    {
        Object().SetActive(true);
    }
}

void SettingPanel::ShowConfigPopup()
{
    LKPopupManager* popups = LKPopupManager::Instance();
    scenes::ConfigPopup* popup = popups ? popups->Create<scenes::ConfigPopup>(Popup::ConfigPopup) : nullptr;
    if (!popup)
    {
        return;
    }
    popup->Init();
    // Both handlers below outlive this call, so they share the flag through a counted pointer.
    // Closing the settings finds it false and shows the panel; going on to data sharing sets it
    // first, so the panel waits for that popup to hide.
    auto isDataSetting = std::make_shared<bool>(false);
    engine::Ref<scenes::ConfigPopup> settings(*popup);
    popup->OnClickDataSetting().Subscribe(*this,
                                          [this, isDataSetting, settings](engine::Unit)
                                          {
                                              *isDataSetting = true;
                                              ShowGDPRConfigPopup();
                                              // The flag must already be true here, since hiding
                                              // this popup leads to the handler that reads it.
                                              if (scenes::ConfigPopup* open = settings.Get())
                                              {
                                                  open->Hide();
                                              }
                                          });
    popup->OnHide().Subscribe(*this,
                              [this, isDataSetting](engine::Unit)
                              {
                                  if (!*isDataSetting)
                                  {
                                      Show();
                                  }
                              });
    popup->Show();
}

void SettingPanel::ShowGDPRConfigPopup()
{
    services::AdService::I().HideBannerBottom();
    LKPopupManager* popups = LKPopupManager::Instance();
    scenes::GDPRConfigPopup* popup = popups ? popups->Create<scenes::GDPRConfigPopup>(Popup::GDPRConfigPopup) : nullptr;
    if (!popup)
    {
        return;
    }
    // Opened from the settings, the player may leave with sharing off.
    popup->AllowClose();
    // Undoes both changes made on the way in: the bottom banner hidden at the start of this
    // method, and the panel hidden after the settings button was clicked.
    popup->OnHide().Subscribe(*this,
                              [this](engine::Unit)
                              {
                                  services::AdService::I().ShowBannerBottom(nullptr);
                                  Show();
                              });
    popup->Show();
}

} // namespace framework
