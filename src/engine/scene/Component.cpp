/*
 * Forwards a component's name and transform to its object, and turns changes of the enabled flag
 * into paired OnEnabled and OnDisabled calls.
 */
#include "engine/scene/Component.h"

#include "engine/Log.h"
#include "engine/scene/SceneObject.h"

namespace engine
{

Transform& Component::GetTransform() const
{
    return _object->GetTransform();
}

const std::string& Component::Name() const
{
    return _object->Name();
}

bool Component::IsActiveAndEnabled() const
{
    return _enabled && !_destroyRequested && _object->LiveInHierarchy();
}

void Component::SetEnabled(bool enabled)
{
    if (enabled == _enabled)
    {
        return;
    }
    _enabled = enabled;
    if (!_created || !_object->ActiveInHierarchy())
    {
        return;
    }
    if (enabled && !_enabledCalled)
    {
        // Set before the hook runs, so a hook that calls SetEnabled(false) gets its OnDisabled.
        _enabledCalled = true;
        Guarded("OnEnabled", [this] { OnEnabled(); });
    }
    else if (!enabled && _enabledCalled)
    {
        _enabledCalled = false;
        Guarded("OnDisabled", [this] { OnDisabled(); });
    }
}

} // namespace engine
