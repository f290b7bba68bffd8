// The controls of the home screen: the start buttons, the level labels, the settings button, the skin icon
// and the title animation.
#pragma once

#include "engine/motion/StateAnimator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "scenes/home/HomeIconView.h"

namespace scenes
{

class HomeSceneRootView : public engine::Component
{
public:
    // Plays the title animation on the next Setup, which clears it.
    static inline bool IsTitleAnimation = false;

    // Set by the template.
    engine::Ref<engine::StateAnimator> _titleAnimation;
    engine::Ref<engine::Button> _startButton;
    engine::Ref<engine::Button> _startButtonAdv;
    engine::Ref<engine::Label> _level;
    engine::Ref<engine::Label> _levelAdv;
    engine::Ref<engine::Button> _setting;
    engine::Ref<HomeIconView> _iconView;

    // Wires the buttons and fills the labels; once per load of the screen.
    void Setup();

    // A start button was pressed: "InGame" is on its way.
    bool IsStarting() const { return _isStarting; }

private:
    void OnClickStart();

    bool _isStarting = false;
};

} // namespace scenes
