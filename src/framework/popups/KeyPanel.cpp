/*
 * Shows a number of keys by switching icon objects on, after switching all of them off.
 */
#include "framework/popups/KeyPanel.h"

namespace framework
{

void KeyPanel::Init(int key)
{
    ResetKey();
    SetKey(key);
}

void KeyPanel::ResetKey()
{
    for (const engine::Ref<engine::SceneObject>& icon : keys)
    {
        if (engine::SceneObject* object = icon.Get())
        {
            object->SetActive(false);
        }
    }
}

// Only turns icons on: with three icons, SetKey(1) after SetKey(3) leaves three lit.
void KeyPanel::SetKey(int key)
{
    for (int i = 0; i < key && i < static_cast<int>(keys.size()); ++i)
    {
        if (engine::SceneObject* object = keys[static_cast<size_t>(i)].Get())
        {
            object->SetActive(true);
        }
    }
}

} // namespace framework
