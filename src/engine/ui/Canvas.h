// A screen overlay that UI elements are drawn on and hit in, and the fit of its units to the screen.
//
// A canvas on an object with no canvas above it is a root: its rectangle is the whole screen in canvas units,
// whatever its own UiRect says. Roots draw in ascending SortOrder, then scene order, then root order; a
// canvas under another canvas is drawn as part of it.
#pragma once

#include <glm/glm.hpp>

#include "engine/scene/Component.h"

namespace engine
{

class Canvas : public Component
{
public:
    int SortOrder = 0;

    // Screen pixels per canvas unit: from a CanvasFit on the same object, else 1.
    float ScaleFactor() const;
    // The screen in canvas units.
    glm::vec2 Size() const;
    bool IsRoot() const;
};

// Scales a canvas so that a layout made for the reference screen fits another.
//
// Match 0 keeps the reference width across the screen, 1 the reference height; between them the scale moves
// evenly in log space, so 0.5 splits the difference of a too-wide and a too-tall screen fairly.
class CanvasFit : public Component
{
public:
    glm::vec2 ReferenceSize{640, 1136};
    float Match = 0;

    float ScaleFactor(glm::vec2 screen) const;
};

} // namespace engine
