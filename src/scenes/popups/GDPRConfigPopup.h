// The data-sharing popup: the share-my-data switch, a button that composes the data-deletion mail while
// sharing is off, and the partners' privacy links. Each change of the switch is stored at once. Yes is there
// only while sharing is on, so the boot goes on only once the player shares; opened from the settings, the
// popup can also be closed, which leaves sharing as the player set it.
//
// All its set-up runs at creation; openers call no Init.
#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "framework/popups/BasePopup.h"

namespace scenes
{

class GDPRConfigPopup : public framework::BasePopup
{
public:
    // Set by the template.
    engine::Ref<engine::Button> _deleteAllMyDataBtn;
    // Shown while sharing is off.
    engine::Ref<engine::SceneObject> _disableImageObject;
    engine::Ref<engine::Label> _deleteAllMyDataBtnText;
    engine::Ref<engine::Toggle> _shareMyDataToggle;
    // Parent of the partner-link rows.
    engine::Ref<engine::SceneObject> _scrollViewContent;

    // Seconds in which only the first click of the delete button counts.
    float InputInterval() const { return 0.5f; }

    void OnCreated() override;
    // Shows the close button, which the template keeps hidden: the boot's way out is Yes alone.
    void AllowClose();
    void OnClickDeleteAllMyData();
    void OnShareMyDataToggleValueChanged(bool isOn);

private:
    void Bind();
    // One row per partner, in the order of the master table, from the template "GDPR/PartnerLinkCell".
    void SetPartnerLinkList();
};

} // namespace scenes
