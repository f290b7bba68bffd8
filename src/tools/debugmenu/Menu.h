// The debug menu's main list and the base of its pages. A page sets its Title when it is created and builds
// its own list in Show; the main menu lists the pages in order and opens the one chosen.
//
// Lists are made under Root, which holds nothing else: its child count is the number of open lists and its
// first child the oldest.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "tools/debugmenu/DebugListView.h"

namespace DebugMenu
{

class Menu : public engine::Component
{
public:
    engine::Ref<engine::SceneObject> Root;
    // The list this menu created last.
    engine::Ref<DebugListView> list;
    // The row text of this page in the main list.
    std::string Title;

    void OnCreated() override {}
    void OnStarted() override {}
    virtual void SetRoot(engine::SceneObject* root) { Root = root; }
    virtual void Show() {}
    // Destroys the list this menu created last.
    virtual void Hide();
    // A new list from the template "DebugList" under Root, keeping its own layout; null without a Root.
    virtual DebugListView* CreateList();
};

class MainMenu : public Menu
{
public:
    // The floating button that opens the main list.
    engine::Ref<engine::Button> _btn;
    // The pages, in their order in the main list.
    std::vector<engine::Ref<Menu>> Menus;

    // Binds the button to Show, and hands Root to every page so that a page can open before the main list
    // ever has.
    void Init();
    // The main list: one row per page, which closes the main list and opens the page.
    void Show() override;
    // The lists open under Root, oldest first; those already closing are left out.
    std::vector<engine::SceneObject*> OpenLists() const;
    int OpenListCount() const { return static_cast<int>(OpenLists().size()); }
};

} // namespace DebugMenu
