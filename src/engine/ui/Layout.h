// Layout of children, for lists and grids: a stack along one axis, a grid of equal cells, and fitting an
// element to what it holds.
//
// The UI runs layout before the pointer pass and before drawing: sizes that fit content are worked out from
// the leaves up, then each layout places its children from the root down. A layout places only its active
// children that have a UiRect and no LayoutSize with Ignore, and takes over their anchors, pivot-relative
// position and, where it controls them, their size.
#pragma once

#include <glm/glm.hpp>

#include "engine/scene/Component.h"

namespace engine
{

class SceneObject;

enum class LayoutAxis
{
    Vertical,
    Horizontal,
};

enum class LayoutAlign
{
    Start,
    Center,
    End,
};

struct Padding
{
    float Left = 0;
    float Right = 0;
    float Top = 0;
    float Bottom = 0;
};

// Children one after another, top to bottom or left to right.
class StackLayout : public Component
{
public:
    LayoutAxis Axis = LayoutAxis::Vertical;
    float Spacing = 0;
    Padding Inset;
    // Children take the whole inner size across the axis; otherwise they keep their preferred size.
    bool StretchAcross = true;
    // Where the children sit along the axis when they take less room than there is.
    LayoutAlign Along = LayoutAlign::Start;
    LayoutAlign Across = LayoutAlign::Center;
};

// Equal cells in rows, left to right and top to bottom.
class GridLayout : public Component
{
public:
    glm::vec2 CellSize{100};
    glm::vec2 Spacing{0};
    Padding Inset;
    // Cells a row; 0 puts as many as fit.
    int Columns = 0;
    // Where the block of cells sits across the width.
    LayoutAlign Align = LayoutAlign::Start;
};

// Sizes this element to its preferred size: that of its layout, or of its label.
class FitToContent : public Component
{
public:
    bool Width = false;
    bool Height = true;
};

// Overrides an element's preferred size for the layout above it (a value below 0 keeps its own), or takes
// it out of that layout.
class LayoutSize : public Component
{
public:
    float Width = -1;
    float Height = -1;
    bool Ignore = false;
};

namespace UiLayout
{
// Lays out everything under `root`.
void Run(SceneObject& root);
// Units; `width` above 0 is the width that wrapped text will have.
glm::vec2 PreferredSize(SceneObject& object, float width = 0);
} // namespace UiLayout

} // namespace engine
