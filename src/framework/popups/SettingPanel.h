// The settings button that the popup layer can show above the game, in the consent region only. It opens
// the settings popup and, from there, the data-sharing popup; it hides itself while they are open and comes
// back when they close.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"

namespace framework
{

class SettingPanel : public engine::Component
{
public:
    // Set by the template.
    engine::Ref<engine::Button> _settingBtn;

    void OnStarted() override;
    // Does nothing outside the consent region.
    void Show();
    void Hide() { Object().SetActive(false); }
    void ShowConfigPopup();
    void ShowGDPRConfigPopup();
};

} // namespace framework
