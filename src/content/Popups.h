// The popup layer of the boot scene, and the templates of the framework's own popups.
#pragma once

#include "engine/scene/SceneObject.h"

namespace content
{

void RegisterPopupTemplates();
// The popup manager's object: its canvas above every screen, the popup root, the loading overlay and the
// hidden gesture's button.
engine::SceneObject& MakePopupLayer();

} // namespace content
