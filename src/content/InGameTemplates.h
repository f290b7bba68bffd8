// The in-game scene's templates: the clear popup, and the icons its buttons and the header share.
#pragma once

#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace content
{

void RegisterInGameTemplates();
// The UI confetti burst of the tuning asset's template references.
inline constexpr std::string_view UiConfettiPath = "BuildIn/Prefabs/Effects/UIConfetti";

// An icon from BuildIn/Sprites/Icons, `size` units square at the centre of `parent`, drawn at twice that
// many pixels.
engine::Image& MakeIcon(engine::SceneObject& parent, std::string_view icon, float size);
// A kit button with an icon from BuildIn/Sprites/Icons on its face in place of a caption.
engine::Button& MakeIconButton(engine::SceneObject& parent, const std::string& name, std::string_view icon,
                               glm::vec2 size, uint32_t face, uint32_t lip);
// A round red badge at the top right of `button` with a white number in it.
engine::UiRect& MakeCountBadge(engine::SceneObject& button, const std::string& name);
// A round badge at the top right of `button` with the play triangle of a video in it.
engine::UiRect& MakeVideoBadge(engine::SceneObject& button, const std::string& name);
// A small red dot at the top right corner of `button`, hidden until something new is there to see.
engine::UiRect& MakeNoticeDot(engine::SceneObject& button, const std::string& name);

} // namespace content
