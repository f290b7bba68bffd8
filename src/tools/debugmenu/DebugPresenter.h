// The debug menu's keeper and its keyboard: made by the boot once per run and kept across scene loads (a
// later copy removes itself). Digit keys 1 to 9 open the pages while no list is open, Space closes the
// oldest open list, R loads the current scene again once the boot has handed over, and the Up and Down
// arrows change the time scale by 0.1 (never below 0.1). Keys are read straight from the keyboard, and
// not while a field of the menu is being typed into.
#pragma once

#include "engine/Input.h"
#include "engine/scene/Ref.h"
#include "framework/Singleton.h"
#include "tools/debugmenu/Menu.h"

namespace DebugMenu
{

class DebugPresenter : public framework::LKSingletonBehaviour<DebugPresenter>
{
public:
    engine::Ref<MainMenu> _menu;

    void OnStarted() override;
    void OnFrame() override;
    // A key that went down: a digit opens its page while no list is open.
    void OnClickKeyBoard(engine::KeyCode code);

private:
    bool IsTyping() const;
};

} // namespace DebugMenu
