// The settings popup: sound and vibration switches, the terms and privacy pages, the support mail and, in
// the consent region, the way to the data-sharing settings. It has no animation: it is on screen from its
// creation and gone the moment it is hidden. While it is open the bottom banner ad is hidden.
//
// Openers call Create, Init and then Show (which does nothing).
#pragma once

#include <functional>

#include "engine/async/Stream.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "framework/popups/BasePopup.h"

namespace scenes
{

class ConfigPopup : public framework::BasePopup
{
public:
    // Set by the template.
    engine::Ref<engine::Button> _soundBtn;
    // Shown over the switch while it is off.
    engine::Ref<engine::SceneObject> _soundBtnMask;
    engine::Ref<engine::Button> _vibeBtn;
    engine::Ref<engine::SceneObject> _vibeBtnMask;
    engine::Ref<engine::Button> _termsOfUseBtn;
    engine::Ref<engine::Button> _privacyPolicyBtn;
    engine::Ref<engine::Button> _contactUsBtn;
    engine::Ref<engine::Button> _dataSettingBtn;

    // Seconds in which only the first click of a link button counts.
    float InputInterval() const { return 0.5f; }

    // Arranges the buttons by region and master parameters, hides the banner and binds the buttons.
    void Init() override;
    void Show(std::function<void()> ShowCB = nullptr) override;
    // Calls back, emits OnHide, shows the banner again and destroys the popup, all at once.
    engine::Task<> HideRoutine(std::function<void()> HideCB) override;
    void OnDestroyed() override;

    // One value per accepted click of the data-setting button.
    engine::Observable<engine::Unit> OnClickDataSetting() const { return _onClickDataSetting.AsObservable(); }

    void OnClickTermsofUse();
    void OnClickPrivacyPolicy();
    void OnClickContactUs();

private:
    void Bind();
    void ShowMasks();

    engine::Subject<engine::Unit> _onClickDataSetting;
};

// Opens the settings popup as the home screen and the stage header do. Its data-setting button opens the
// data-sharing popup, which the player may close from there with sharing off: that is how consent is
// withdrawn. Null when the popup layer or the template is missing.
ConfigPopup* OpenSettingsPopup();

} // namespace scenes
