/*
 * Sets the popup up as soon as it is created: the link buttons open their pages through throttled
 * clicks, and the agreement toggle decides whether Yes can be pressed. The base's own creation
 * runs first, and the rest depends on its outcome. A piece missing from the template is skipped
 * and the others still work.
 */
#include "scenes/popups/ConfirmationOfTermsPopup.h"

#include <string>

#include "framework/Global.h"
#include "framework/LKApplication.h"

namespace scenes
{

void ConfirmationOfTermsPopup::OnCreated()
{
    BasePopup::OnCreated();
    // The base creation can leave this object already being destroyed; binding buttons on it would
    // then serve no one.
    if (Object().IsDestroying())
    {
        return;
    }
    Bind();
    if (engine::Label* description = _description.Get())
    {
        description->SetText(std::string(framework::GlobalWord::ConfirmationOfTermsPopupDescription));
    }
}

void ConfirmationOfTermsPopup::Bind()
{
    if (engine::Button* terms = _termsOfUseBtn.Get())
    {
        terms->OnClick().ThrottleFirst(InputInterval()).Subscribe(*this, [this] { OnClickTermsOfUse(); });
    }
    if (engine::Button* privacy = _privacyPolicyUseBtn.Get())
    {
        privacy->OnClick().ThrottleFirst(InputInterval()).Subscribe(*this, [this] { OnClickPrivacyPolicy(); });
    }
    if (engine::Toggle* agree = _agreeAllToggle.Get())
    {
        // The toggle's value goes straight to Yes, so switching agreement off again locks Yes
        // again.
        agree->ValueAndChanges().Subscribe(*this,
                                           [this](bool isOn)
                                           {
                                               if (engine::Button* yes = _yesBtn.Get())
                                               {
                                                   yes->Interactable = isOn;
                                               }
                                           });
    }
}

void ConfirmationOfTermsPopup::OnClickTermsOfUse()
{
    framework::LKApplication::OpenURL(framework::GlobalWord::TermsURL());
}

void ConfirmationOfTermsPopup::OnClickPrivacyPolicy()
{
    framework::LKApplication::OpenURL(framework::GlobalWord::PrivacyPolicyURL());
}

} // namespace scenes
