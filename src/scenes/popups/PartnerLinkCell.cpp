/*
 * Shows a partner's title and opens its page on a throttled click. The click is bound at creation,
 * before Init supplies the address, which works because the address is read at click time.
 */
#include "scenes/popups/PartnerLinkCell.h"

#include "framework/LKApplication.h"

namespace scenes
{

void PartnerLinkCell::Init(const std::string& title, const std::string& url)
{
    _url = url;
    if (engine::Label* text = _btnText.Get())
    {
        text->SetText(title);
    }
}

void PartnerLinkCell::Bind()
{
    if (engine::Button* link = _linkBtn.Get())
    {
        link->OnClick().ThrottleFirst(InputInterval()).Subscribe(*this, [this] { OnClickLink(); });
    }
}

void PartnerLinkCell::OnClickLink()
{
    framework::LKApplication::OpenURL(_url);
}

} // namespace scenes
