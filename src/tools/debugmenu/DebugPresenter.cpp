/*
 * Polls the keyboard once a frame and turns key presses into menu actions. OnFrame gives up while
 * a text field under this object has the focus, so typing a digit or a space does not also drive
 * the menu. Otherwise it handles page digits, Space, R and the time-scale arrows in that order,
 * and the digits go through OnClickKeyBoard.
 */
#include "tools/debugmenu/DebugPresenter.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/TextField.h"
#include "framework/LKDebug.h"
#include "tools/debugmenu/BootState.h"

namespace DebugMenu
{
namespace
{
constexpr float TimeScaleStep = 0.1f;
constexpr float MinTimeScale = 0.1f;
} // namespace

void DebugPresenter::OnStarted()
{
    _menu = Object().GetComponent<MainMenu>();
    if (MainMenu* menu = _menu.Get())
    {
        menu->Init();
    }
}

bool DebugPresenter::IsTyping() const
{
    for (const engine::TextField* field : Object().GetComponentsInChildren<engine::TextField>())
    {
        if (field->IsFocused())
        {
            return true;
        }
    }
    return false;
}

void DebugPresenter::OnFrame()
{
    MainMenu* menu = _menu.Get();
    if (!menu || IsTyping())
    {
        return;
    }
    using engine::Input;
    using engine::KeyCode;
    // The scan runs only on a frame in which some key went down.
    static constexpr KeyCode First = KeyCode::A;
    // The range has to include Alpha1 to Alpha9, because digits reach OnClickKeyBoard only through
    // this scan.
    static constexpr KeyCode Last = KeyCode::RightControl;
    bool anyDown = false;
    for (int code = static_cast<int>(First); code <= static_cast<int>(Last) && !anyDown; ++code)
    {
        anyDown = Input::GetKeyDown(static_cast<KeyCode>(code));
    }
    if (anyDown)
    {
        // Several keys can go down in one frame. Each is passed on, and OnClickKeyBoard checks for
        // an open list again for each of them.
        for (int code = static_cast<int>(First); code <= static_cast<int>(Last); ++code)
        {
            if (Input::GetKeyDown(static_cast<KeyCode>(code)))
            {
                OnClickKeyBoard(static_cast<KeyCode>(code));
            }
        }
    }

    if (Input::GetKeyDown(KeyCode::Space))
    {
        if (const std::vector<engine::SceneObject*> lists = menu->OpenLists(); !lists.empty())
        {
            engine::World::I().Destroy(*lists.front());
        }
    }

    // The key is tested first, so the boot state is queried only when R was pressed.
    if (Input::GetKeyDown(KeyCode::R) && BootState::RequireCompleted("R"))
    {
        // The scene under any scene opened over it (the skin screen over the game) is the one to reload.
        if (const std::vector<engine::Scene*> scenes = engine::World::I().LoadedScenes(); !scenes.empty())
        {
            engine::World::I().LoadScene(scenes.front()->Name());
        }
    }

    const float scale = engine::Time::TimeScale();
    float next = scale;
    framework::LKDebug::LogColor color = framework::LKDebug::LogColor::Cyan;
    if (Input::GetKeyDown(KeyCode::UpArrow))
    {
        next = scale + TimeScaleStep;
        color = framework::LKDebug::LogColor::Cyan;
    }
    else if (Input::GetKeyDown(KeyCode::DownArrow))
    {
        // The floor keeps the scale above zero: from 0.15 a step gives 0.1, not 0.05, and at 0.1
        // it stays there. Up has no upper limit and wins when both arrows go down together.
        next = std::max(scale - TimeScaleStep, MinTimeScale);
        color = framework::LKDebug::LogColor::Brown;
    }
    else
    {
        // Most frames leave here, so anything added below runs only on an arrow press.
        return;
    }
    engine::Time::SetTimeScale(next);
    framework::LKDebug::Log(fmt::format("再生速度変更 {:.1f} => {:.1f}", scale, next), color);
}

void DebugPresenter::OnClickKeyBoard(engine::KeyCode code)
{
    MainMenu* menu = _menu.Get();
    // The digits 1 to 9 are the first nine pages; 0 and every other key open nothing.
    const int index = static_cast<int>(code) - static_cast<int>(engine::KeyCode::Alpha1);
    // This test also guards `index`: past it the value is 0 to 8, so Alpha3 picks Menus[2]. A
    // digit beyond the last page is dropped by the size check.
    if (!menu || code < engine::KeyCode::Alpha1 || code > engine::KeyCode::Alpha9 || menu->OpenListCount() > 0)
    {
        return;
    }
    if (index < static_cast<int>(menu->Menus.size()))
    {
        if (Menu* page = menu->Menus[index].Get())
        {
            page->SetRoot(menu->Root.Get());
            page->Show();
        }
    }
}

} // namespace DebugMenu
