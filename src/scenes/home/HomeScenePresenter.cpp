/*
 * Decides on creation whether the home screen may run, and sets its view up on start.
 * _isRedirected carries that decision from OnCreated to OnStarted, which would otherwise read
 * player data that is not loaded.
 */
#include "scenes/home/HomeScenePresenter.h"

#include <string>

#include "engine/scene/World.h"
#include "framework/Global.h"
#include "framework/managers/LKPopupManager.h"
#include "scenes/boot/ShortAccessors.h"
#include "services/PlayerService.h"

namespace scenes
{

void HomeScenePresenter::OnCreated()
{
    // Opened without the boot: the master data and the player are not there yet.
    if (!boot::LM::I())
    {
        _isRedirected = true;
        engine::World::I().LoadScene(std::string(framework::GlobalSceneName::Loading));
        return;
    }
    if (framework::LKPopupManager* popups = framework::LKPopupManager::Instance())
    {
        popups->HideLoading();
    }
}

void HomeScenePresenter::OnStarted()
{
    if (_isRedirected)
    {
        return;
    }
    if (HomeSceneRootView* view = _rootView.Get())
    {
        view->Setup();
    }
    services::PlayerService::I().SetSpecialLevelFlag(false);
}

// Does not look at _isRedirected, so the caller must know that the boot has run: the view's Setup
// reads the player.
void HomeScenePresenter::Init()
{
    if (HomeSceneRootView* view = _rootView.Get())
    {
        view->Setup();
    }
}

} // namespace scenes
