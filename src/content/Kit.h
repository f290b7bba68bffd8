// The one UI kit every screen is made of: canvases fitted to the reference screen, cream panels, chunky
// buttons with a darker lip, labels in white ExtraBold with a soft shadow, and badges.
#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRect.h"

namespace content
{

class Kit
{
public:
    // A screen canvas at the root of the scene being built, fitted to 640x1136.
    static engine::SceneObject& MakeCanvas(const std::string& name, int sortOrder);
    // A label filling a new rectangle under `parent`; white with a soft shadow unless told otherwise.
    static engine::UiRect& MakeLabel(engine::SceneObject& parent, const std::string& name, const std::string& text,
                                     float size, uint32_t color = 0xFFFFFF);
    static engine::Label& LabelOf(engine::UiRect& rect) { return *rect.Object().GetComponent<engine::Label>(); }
};

} // namespace content
