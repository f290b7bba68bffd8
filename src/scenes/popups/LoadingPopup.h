// A popup that blocks the screen with an icon turning steadily (180 degrees each `_duration` seconds) until
// it is hidden. It closes without an animation and without a hide notice.
#pragma once

#include <functional>

#include "engine/motion/Tween.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UiRect.h"
#include "framework/popups/BasePopup.h"

namespace scenes
{

class LoadingPopup : public framework::BasePopup
{
public:
    // Set by the template.
    float _duration = 10;
    engine::Ref<engine::UiRect> _icon;

    // Starts the turn; the callback is not used.
    void Show(std::function<void()> ShowCB = nullptr) override;
    // Stops the turn where it is, calls back and destroys the popup.
    void Hide(std::function<void()> HideCB = nullptr) override;

private:
    engine::Tween _tweenCache;
};

} // namespace scenes
