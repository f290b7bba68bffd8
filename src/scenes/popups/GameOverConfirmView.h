// A panel with one button that springs in and out by its animator's "Show" and "Hide" states; a scene
// object that toggles between hidden and shown, not a popup.
#pragma once

#include <functional>
#include <string>

#include "engine/motion/StateAnimator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"

namespace scenes
{

class GameOverConfirmView : public engine::Component
{
public:
    // Set by the template.
    engine::Ref<engine::StateAnimator> _animator;
    engine::Ref<engine::Button> _button;
    std::string _showAnimationKey = "Show";
    std::string _hideAnimationKey = "Hide";

    // Hides the view and gives the button `onClickCb`.
    void Init(std::function<void()> onClickCb);
    void Show(bool isAnimation);
    // Plays "Hide" and deactivates the view 0.3 s later (unscaled); the button stops answering at once.
    void Hide();

private:
    engine::Subscription _click;
};

} // namespace scenes
