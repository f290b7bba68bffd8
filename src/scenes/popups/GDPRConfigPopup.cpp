/*
 * Loads the stored sharing choice into the toggle, binds the controls and fills the partner list,
 * all during creation. From then on the toggle's handler is the one place that stores the choice
 * and brings Yes, the disabled image and the delete button into line with it. The close button is
 * left alone unless the opener calls AllowClose.
 */
#include "scenes/popups/GDPRConfigPopup.h"

#include <string>

#include "engine/scene/Resources.h"
#include "framework/Global.h"
#include "framework/LKResource.h"
#include "scenes/popups/PartnerLinkCell.h"
#include "services/GDPRService.h"
#include "services/PlayerService.h"

namespace scenes
{
namespace
{
// Under the popups' folder, beside the popup itself.
constexpr std::string_view PartnerLinkCellPath = "Prefabs/Popup/GDPR/PartnerLinkCell";
} // namespace

void GDPRConfigPopup::OnCreated()
{
    BasePopup::OnCreated();
    if (Object().IsDestroying())
    {
        return;
    }
    if (engine::Toggle* toggle = _shareMyDataToggle.Get())
    {
        // Must come before Bind: the handler bound there stores whatever value the toggle reports,
        // so the template's own value could otherwise overwrite the player's stored choice.
        // Setting it without a notice keeps this load from counting as a change.
        toggle->SetIsOnWithoutNotify(services::PlayerService::I().IsShareMyData());
    }
    Bind();
    SetPartnerLinkList();
}

void GDPRConfigPopup::AllowClose()
{
    if (engine::Button* close = _closeBtn.Get())
    {
        close->Object().SetActive(true);
    }
}

void GDPRConfigPopup::Bind()
{
    if (engine::Button* remove = _deleteAllMyDataBtn.Get())
    {
        remove->OnClick().ThrottleFirst(InputInterval()).Subscribe(*this, [this] { OnClickDeleteAllMyData(); });
    }
    if (engine::Toggle* toggle = _shareMyDataToggle.Get())
    {
        toggle->ValueAndChanges().Subscribe(*this, [this](bool isOn) { OnShareMyDataToggleValueChanged(isOn); });
    }
}

void GDPRConfigPopup::SetPartnerLinkList()
{
    engine::SceneObject* content = _scrollViewContent.Get();
    if (!content)
    {
        return;
    }
    for (const data::game::GdprPartnerLinkDTO& row : services::GDPRService::I().GetGDPRPartnerLinks())
    {
        const engine::Template* source =
            framework::LKResource::LoadTemplate(PartnerLinkCellPath, framework::LKResource::LoadType::BuildIn);
        if (!source)
        {
            // Without the row template no row can be made; the rest of the popup is ready.
            return;
        }
        engine::SceneObject& made = engine::Resources::Instantiate(*source, content);
        // The row is already a child of the content object here; Init only gives it its title and
        // address.
        if (PartnerLinkCell* cell = made.GetComponent<PartnerLinkCell>())
        {
            cell->Init(row.Title, row.Url);
        }
    }
}

void GDPRConfigPopup::OnClickDeleteAllMyData()
{
    services::GDPRService::I().OpenDeleteAllMyDataMailer();
}

// Sharing on gives a visible Yes, no disabled image and a delete button that is off; sharing off
// gives the reverse of all three.
void GDPRConfigPopup::OnShareMyDataToggleValueChanged(bool isOn)
{
    services::PlayerService::I().SetShareMyData(isOn);
    if (engine::Button* yes = _yesBtn.Get())
    {
        yes->Object().SetActive(isOn);
    }
    if (engine::SceneObject* disable = _disableImageObject.Get())
    {
        disable->SetActive(!isOn);
    }
    if (engine::Button* remove = _deleteAllMyDataBtn.Get())
    {
        remove->SetEnabled(!isOn);
    }
}

} // namespace scenes
