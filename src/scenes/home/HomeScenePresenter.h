// The home screen's presenter: sends a game started in this scene without the boot to "Loading", and
// otherwise sets the screen up. Entering the home screen leaves any pending special stage.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "scenes/home/HomeSceneRootView.h"

namespace scenes
{

class HomeScenePresenter : public engine::Component
{
public:
    // Set by the template.
    engine::Ref<HomeSceneRootView> _rootView;

    void OnCreated() override;
    void OnStarted() override;
    void Init();

    // The scene was opened without the boot and is on its way to "Loading"; it does nothing more.
    bool IsRedirected() const { return _isRedirected; }

private:
    bool _isRedirected = false;
};

} // namespace scenes
