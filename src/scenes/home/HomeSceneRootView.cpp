/*
 * Fills the home screen from the player's data and turns a press on start into a load of the game
 * scene. Setup has to run first, since it connects the buttons to their handlers. Each control is
 * tested before use, so a template may leave some out.
 */
#include "scenes/home/HomeSceneRootView.h"

#include <string>

#include "engine/scene/World.h"
#include "framework/Const.h"
#include "framework/Global.h"
#include "framework/managers/LKAudioManager.h"
#include "scenes/popups/ConfigPopup.h"
#include "services/PlayerService.h"
#include "services/WordService.h"

namespace scenes
{

void HomeSceneRootView::Setup()
{
    // Both buttons share one handler and so one _isStarting flag: pressing one and then the other
    // still loads once.
    for (const engine::Ref<engine::Button>& start : {_startButton, _startButtonAdv})
    {
        if (engine::Button* button = start.Get())
        {
            button->OnClick().Subscribe(*this, [this] { OnClickStart(); });
        }
    }
    if (engine::Button* setting = _setting.Get())
    {
        setting->OnClick().Subscribe(*this, [] { OpenSettingsPopup(); });
    }

    const services::PlayerService& player = services::PlayerService::I();
    // If the word were "Level" and the stage 12, both labels would read "Level 12".
    const std::string level = services::WordService::I().GetWord(framework::Const::HomeLevelText) + " " +
                              std::to_string(player.CurrentStageNum());
    for (const engine::Ref<engine::Label>& label : {_level, _levelAdv})
    {
        if (engine::Label* text = label.Get())
        {
            text->SetText(level);
        }
    }
    if (HomeIconView* icon = _iconView.Get())
    {
        icon->Setup(player.PlayerSkinId());
    }
    if (engine::StateAnimator* title = _titleAnimation.Get())
    {
        title->SetEnabled(IsTitleAnimation);
    }
    // The flag is static and outlives the scene; left set, it would play the animation on every
    // later visit.
    IsTitleAnimation = false;
}

void HomeSceneRootView::OnClickStart()
{
    if (framework::LKAudioManager* audio = framework::LKAudioManager::Instance())
    {
        // Played before the _isStarting test, so repeated presses still sound.
        audio->PlaySE(framework::Const::CommonButtonSe, 0.03f);
    }
    // The game is loaded once, however often the buttons are pressed before the load lands.
    if (_isStarting)
    {
        return;
    }
    _isStarting = true;
    engine::World::I().LoadScene(std::string(framework::GlobalSceneName::InGame));
}

} // namespace scenes
