/*
 * Shows the settings popup with its sound and vibration switches, its links and the optional
 * contact and data-sharing buttons. OpenSettingsPopup creates it, calls Init and routes the
 * data-sharing press to a second popup that takes the place of this one. The bottom ad banner
 * follows both: opening either popup hides it and closing brings it back.
 */
#include "scenes/popups/ConfigPopup.h"

#include "engine/scene/World.h"
#include "framework/Global.h"
#include "framework/LKApplication.h"
#include "framework/managers/LKPopupManager.h"
#include "scenes/popups/GDPRConfigPopup.h"
#include "services/AdService.h"
#include "services/GDPRService.h"
#include "services/ParameterService.h"
#include "services/PlayerService.h"

namespace scenes
{
namespace
{
// The two switches use this short pause; the other buttons use InputInterval from the base class.
// ThrottleFirst lets the first press through and drops those that follow within the pause, so a
// double tap does not switch a setting and straight back.
constexpr float SwitchInterval = 0.2f;

bool IsOne(std::string_view keyword)
{
    // Only a value of exactly 1 counts as on; 0, 2 or 0.5 all leave the button hidden.
    return services::ParameterService::I().GetParam(keyword) == 1.0f;
}

void SetShown(const engine::Ref<engine::Button>& button, bool shown)
{
    if (engine::Button* target = button.Get())
    {
        target->Object().SetActive(shown);
    }
}

void SetShown(const engine::Ref<engine::SceneObject>& object, bool shown)
{
    if (engine::SceneObject* target = object.Get())
    {
        target->SetActive(shown);
    }
}
// The data-sharing popup over the settings: closable, and with the banner hidden while it is open.
void OpenDataSharingPopup()
{
    framework::LKPopupManager* popups = framework::LKPopupManager::Instance();
    auto* popup = popups ? popups->Create<GDPRConfigPopup>(framework::Popup::GDPRConfigPopup) : nullptr;
    if (!popup)
    {
        return;
    }
    services::AdService::I().HideBannerBottom();
    popup->AllowClose();
    // Pairs with the HideBannerBottom call above, so the banner returns however this popup gets
    // hidden. The subscription belongs to the popup itself and does not depend on the settings
    // popup, which is closed by then.
    popup->OnHide().Subscribe(*popup, [](engine::Unit) { services::AdService::I().ShowBannerBottom(nullptr); });
    popup->Show();
}
} // namespace

// The time zone picks which parameters are read: the contact button has a separate switch for each
// case, while the data-sharing button can appear only in a GDPR time zone and is otherwise forced
// off.
void ConfigPopup::Init()
{
    if (services::GDPRService::I().IsGDPRTimeZone())
    {
        SetShown(_contactUsBtn, IsOne("is_show_eu_contact_us_btn"));
        SetShown(_dataSettingBtn, IsOne("is_show_eu_data_setting_btn"));
    }
    else
    {
        SetShown(_contactUsBtn, IsOne("is_show_contact_us_btn"));
        SetShown(_dataSettingBtn, false);
    }
    ShowMasks();
    services::AdService::I().HideBannerBottom();
    Bind();
}

void ConfigPopup::ShowMasks()
{
    const services::PlayerService& player = services::PlayerService::I();
    // The mask marks a setting that is off, so it shows when the value is false. The switch
    // handlers call this again after each change, which keeps the masks in line with the stored
    // values.
    SetShown(_soundBtnMask, !player.Sound());
    SetShown(_vibeBtnMask, !player.Vibe());
}

void ConfigPopup::Bind()
{
    if (engine::Button* sound = _soundBtn.Get())
    {
        sound->OnClick()
            .ThrottleFirst(SwitchInterval)
            .Subscribe(*this,
                       [this]
                       {
                           services::PlayerService::I().SwitchEnableSound();
                           ShowMasks();
                       });
    }
    if (engine::Button* vibe = _vibeBtn.Get())
    {
        vibe->OnClick()
            .ThrottleFirst(SwitchInterval)
            .Subscribe(*this,
                       [this]
                       {
                           services::PlayerService::I().SwitchEnableVibe();
                           ShowMasks();
                       });
    }
    if (engine::Button* terms = _termsOfUseBtn.Get())
    {
        terms->OnClick().ThrottleFirst(InputInterval()).Subscribe(*this, [this] { OnClickTermsofUse(); });
    }
    if (engine::Button* privacy = _privacyPolicyBtn.Get())
    {
        privacy->OnClick().ThrottleFirst(InputInterval()).Subscribe(*this, [this] { OnClickPrivacyPolicy(); });
    }
    if (engine::Button* contact = _contactUsBtn.Get())
    {
        contact->OnClick().ThrottleFirst(InputInterval()).Subscribe(*this, [this] { OnClickContactUs(); });
    }
    if (engine::Button* data = _dataSettingBtn.Get())
    {
        // The press is only passed on here. OpenSettingsPopup subscribes to it and does the
        // closing and opening.
        data->OnClick()
            .ThrottleFirst(InputInterval())
            .Subscribe(*this, [this] { _onClickDataSetting.OnNext(engine::Unit{}); });
    }
}

// The callback is ignored, so code that passes one should not wait for it.
void ConfigPopup::Show(std::function<void()>)
{
    // On screen from its creation.
}

// The order matters: the callback and the hidden signal go out while the popup still exists, and
// Destroy comes last. ShowBannerBottom undoes the hiding done in Init.
engine::Task<> ConfigPopup::HideRoutine(std::function<void()> HideCB)
{
    if (HideCB)
    {
        HideCB();
    }
    EmitHidden();
    services::AdService::I().ShowBannerBottom(nullptr);
    engine::World::I().Destroy(Object());
    co_return;
}

void ConfigPopup::OnDestroyed()
{
    BasePopup::OnDestroyed();
    _onClickDataSetting.Dispose();
}

void ConfigPopup::OnClickTermsofUse()
{
    framework::LKApplication::OpenURL(framework::GlobalWord::TermsURL());
}

void ConfigPopup::OnClickPrivacyPolicy()
{
    framework::LKApplication::OpenURL(framework::GlobalWord::PrivacyPolicyURL());
}

void ConfigPopup::OnClickContactUs()
{
    services::GDPRService::I().OpenContactUsMailer();
}

// Returns null when the popup cannot be created. The popup destroys itself when it hides, so a
// caller that keeps the result should hold it in a Ref, not as a raw pointer.
ConfigPopup* OpenSettingsPopup()
{
    framework::LKPopupManager* popups = framework::LKPopupManager::Instance();
    ConfigPopup* popup = popups ? popups->Create<ConfigPopup>(framework::Popup::ConfigPopup) : nullptr;
    if (!popup)
    {
        return nullptr;
    }
    popup->Init();
    engine::Ref<ConfigPopup> settings(*popup);
    popup->OnClickDataSetting().Subscribe(*popup,
                                          [settings](engine::Unit)
                                          {
                                              if (ConfigPopup* open = settings.Get())
                                              {
                                                  // Closing comes first because HideRoutine brings the
                                                  // banner back and the data-sharing popup then hides
                                                  // it again; in the reverse order the banner would
                                                  // end up showing under the new popup.
                                                  // OpenDataSharingPopup is a free function, so it
                                                  // needs nothing from the popup just closed.
                                                  open->Hide();
                                              }
                                              OpenDataSharingPopup();
                                          });
    popup->Show();
    return popup;
}

} // namespace scenes
