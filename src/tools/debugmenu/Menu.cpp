/*
 * Opens and destroys the debug menu's lists and turns the rows of the main list into calls to a
 * page's Show. CreateList puts a copy of the list template under Root and keeps it in list, which
 * is where Hide finds it. Root has to be set before Show, so MainMenu hands its own to the pages
 * in Init and again while it fills its list.
 */
#include "tools/debugmenu/Menu.h"

#include "engine/Log.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "framework/LKResource.h"

namespace DebugMenu
{

void Menu::Hide()
{
    // A list already on its way out is left alone, so a repeated Hide does nothing.
    if (DebugListView* view = list.Get(); view && !view->Object().IsDestroying())
    {
        engine::World::I().Destroy(view->Object());
    }
}

DebugListView* Menu::CreateList()
{
    engine::SceneObject* root = Root.Get();
    if (!root)
    {
        engine::Log::Error("[DebugMenu] " + Title + ": no root to open a list under");
        return nullptr;
    }
    const engine::Template* source = framework::LKResource::LoadTemplate(DebugListView::TemplatePath("DebugList"),
                                                                         framework::LKResource::LoadType::BuildIn);
    if (!source)
    {
        return nullptr;
    }
    engine::SceneObject& made = engine::Resources::Instantiate(*source);
    made.GetTransform().SetParent(&root->GetTransform(), false);
    list = made.GetComponent<DebugListView>();
    return list.Get();
}

void MainMenu::Init()
{
    if (engine::Button* button = _btn.Get())
    {
        button->OnClick().Subscribe(*this, [this] { Show(); });
    }
    for (const engine::Ref<Menu>& page : Menus)
    {
        if (Menu* menu = page.Get())
        {
            menu->SetRoot(Root.Get());
        }
    }
}

void MainMenu::Show()
{
    DebugListView* view = CreateList();
    if (!view)
    {
        return;
    }
    for (const engine::Ref<Menu>& page : Menus)
    {
        Menu* menu = page.Get();
        if (!menu)
        {
            continue;
        }
        menu->SetRoot(Root.Get());
        // The row holds a Ref instead of the raw pointer: a page destroyed while the list is open
        // resolves to null and the row opens nothing.
        engine::Ref<Menu> target(*menu);
        view->AddMenu(menu->Title,
                      [target]
                      {
                          if (Menu* chosen = target.Get())
                          {
                              chosen->Show();
                          }
                      });
    }
}

std::vector<engine::SceneObject*> MainMenu::OpenLists() const
{
    std::vector<engine::SceneObject*> lists;
    if (const engine::SceneObject* root = Root.Get())
    {
        for (engine::Transform* child : root->GetTransform().Children())
        {
            // A closing list can still be among Root's children, and counting it would make
            // OpenListCount too high.
            if (!child->Object().IsDestroying())
            {
                lists.push_back(&child->Object());
            }
        }
    }
    return lists;
}

} // namespace DebugMenu
