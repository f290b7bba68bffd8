// The terms popup: links to the terms of use and the privacy policy, and an agreement switch without which
// Yes cannot be pressed. It offers no refusal; the boot waits on its Yes.
//
// All its set-up runs at creation; openers call no Init.
#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "framework/popups/BasePopup.h"

namespace scenes
{

class ConfirmationOfTermsPopup : public framework::BasePopup
{
public:
    // Set by the template.
    engine::Ref<engine::Button> _termsOfUseBtn;
    engine::Ref<engine::Button> _privacyPolicyUseBtn;
    engine::Ref<engine::Toggle> _agreeAllToggle;

    // Seconds in which only the first click of a link button counts.
    float InputInterval() const { return 0.5f; }

    void OnCreated() override;
    void OnClickTermsOfUse();
    void OnClickPrivacyPolicy();

private:
    void Bind();
};

} // namespace scenes
