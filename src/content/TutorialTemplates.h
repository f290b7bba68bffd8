// The finger tutorial's template: the hand over its own canvas, the focus camera and the grey-out, and the
// template references of the tuning asset that point at it; the stage's teaching overlay and its hint icons.
#pragma once

#include <string_view>

#include "engine/ui/UiRect.h"
#include "puzzle/ParameterData.h"

namespace puzzle
{
class TutorialView;
}

namespace engine
{
class UiGroup;
}

namespace content
{

inline constexpr std::string_view FingerTutorialPath = "BuildIn/Prefabs/FingerTutorial";
inline constexpr std::string_view TutorialIconPath = "BuildIn/Prefabs/TutorialContainerInfomationIcon";

void RegisterTutorialTemplates();
// The teaching overlay over the stage's safe area: the messages at the top of the screen, where the first
// stages have no header, and the hint icons made under the safe area once the stage asks for them.
// `headerButtons`, when given, is the group of the header's buttons: while they show, the messages draw
// in the gap between them instead of across the band.
puzzle::TutorialView& MakeTutorialView(engine::UiRect& safeArea, const engine::UiGroup* headerButtons = nullptr);
// The references the scene's tuning asset carries: the finger tutorial once registered, and the materials of
// the piece outline and shine.
puzzle::TemplateReferencesData MakeTemplateReferences();

} // namespace content
