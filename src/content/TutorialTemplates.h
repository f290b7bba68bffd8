// The finger tutorial's template: the hand over its own canvas, the focus camera and the grey-out, and the
// template references of the tuning asset that point at it.
#pragma once

#include <string_view>

#include "puzzle/ParameterData.h"

namespace content
{

inline constexpr std::string_view FingerTutorialPath = "BuildIn/Prefabs/FingerTutorial";

void RegisterTutorialTemplates();
// The references the scene's tuning asset carries: the finger tutorial once registered, and the materials of
// the piece outline and shine.
puzzle::TemplateReferencesData MakeTemplateReferences();

} // namespace content
