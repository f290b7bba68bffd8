/*
 * Walks from the object up through its parents: the nearest enabled group that forbids interaction
 * refuses it, unless a group below that one ignores its parents and ends the walk.
 */
#include "engine/ui/UiGroup.h"

#include "engine/scene/SceneObject.h"

namespace engine
{

bool UiGroup::AllowsInteraction(const SceneObject& object)
{
    for (const SceneObject* at = &object; at; at = at->Parent())
    {
        if (const UiGroup* group = at->GetComponent<UiGroup>(); group && group->Enabled())
        {
            if (!group->Interactable)
            {
                return false;
            }
            if (group->IgnoreParentGroups)
            {
                return true;
            }
        }
    }
    return true;
}

} // namespace engine
