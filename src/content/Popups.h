// The popup layer of the boot scene, and the templates of the framework's own popups.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/SceneObject.h"
#include "engine/ui/UiRect.h"

namespace content
{

// The framework's popups, the toast layer with its banner, the loading popup and the one-button panel
// (GameOverConfirmViewTemplate), which the stage may lay over its screen.
void RegisterPopupTemplates();
inline constexpr std::string_view GameOverConfirmViewTemplate = "BuildIn/Prefabs/GameOverConfirmView";
// The root every popup template starts from: a full-screen rectangle with its group, under `parent` (the
// popup root) or at the root of the scene being built.
engine::UiRect& PopupRoot(engine::SceneObject* parent, const std::string& name);
// The popup manager's object: its canvas above every screen, the popup root, the loading overlay and the
// hidden gesture's button.
engine::SceneObject& MakePopupLayer();

} // namespace content
