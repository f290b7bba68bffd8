/*
 * Measures UI elements and places the children of stacks and grids. Run makes two passes: the
 * first fits elements to their content, children before parents, and the second places children,
 * parents before children, so a layout knows its own size before it shares it out. Measuring
 * recurses through PreferredSize, and both passes pick children with the same filter, so they
 * agree on what takes up room.
 */
#include "engine/ui/Layout.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRect.h"

namespace engine
{
namespace
{
// A disabled component counts as missing, so switching off a layout leaves the children where they
// are.
template <class T>
T* Enabled(const SceneObject& object)
{
    T* component = object.GetComponent<T>();
    return component && component->Enabled() ? component : nullptr;
}

std::vector<SceneObject*> LaidOutChildren(const SceneObject& parent)
{
    std::vector<SceneObject*> children;
    for (Transform* child : parent.GetTransform().Children())
    {
        SceneObject& object = child->Object();
        if (!object.ActiveSelf() || !object.GetComponent<UiRect>())
        {
            continue;
        }
        if (const LayoutSize* size = Enabled<LayoutSize>(object); size && size->Ignore)
        {
            continue;
        }
        children.push_back(&object);
    }
    return children;
}

// The share of the spare room that goes before the content: none, half or all of it.
float Factor(LayoutAlign align)
{
    return align == LayoutAlign::Start ? 0.0f : align == LayoutAlign::Center ? 0.5f : 1.0f;
}

// Places a child by its top left corner, measured from the parent's top left with y running down.
void PlaceChild(SceneObject& child, glm::vec2 topLeft, glm::vec2 size)
{
    UiRect* rect = child.GetComponent<UiRect>();
    // Both anchors sit at the parent's top left, so Position counts from that corner with y up.
    rect->AnchorMin = rect->AnchorMax = glm::vec2(0, 1);
    rect->Size = size;
    // Position is that of the pivot, and y changes sign. A 100 by 40 child at (10, 20) with its
    // pivot in the middle gets (60, -40).
    rect->Position = {topLeft.x + rect->Pivot.x * size.x, -(topLeft.y + (1 - rect->Pivot.y) * size.y)};
}

// Held at zero when the insets are larger than the element, and zero less the insets, so also
// zero, without a UiRect.
glm::vec2 InnerSize(const SceneObject& object, const Padding& inset)
{
    const glm::vec2 size = object.GetComponent<UiRect>() ? object.GetComponent<UiRect>()->ActualSize() : glm::vec2(0);
    return glm::max(size - glm::vec2(inset.Left + inset.Right, inset.Top + inset.Bottom), glm::vec2(0));
}

// Adds up the children along the axis and takes the largest across it, then adds the insets.
glm::vec2 StackPreferred(SceneObject& object, const StackLayout& stack, float width)
{
    const int along = stack.Axis == LayoutAxis::Vertical ? 1 : 0;
    const int across = 1 - along;
    // Stays 0 unless the stack is vertical and stretches its children. Labels are then measured
    // unwrapped, as no width is imposed on them.
    float innerWidth = 0;
    if (stack.Axis == LayoutAxis::Vertical && stack.StretchAcross)
    {
        // width includes the insets, so 200 with 10 on either side leaves 180. Without a width the
        // element's current one is used, its insets added first so that the subtraction cancels
        // out.
        innerWidth = (width > 0 ? width : InnerSize(object, stack.Inset).x + stack.Inset.Left + stack.Inset.Right) -
                     stack.Inset.Left - stack.Inset.Right;
    }
    glm::vec2 total(0);
    const std::vector<SceneObject*> children = LaidOutChildren(object);
    for (SceneObject* child : children)
    {
        const glm::vec2 size = UiLayout::PreferredSize(*child, innerWidth);
        total[along] += size[along];
        total[across] = std::max(total[across], size[across]);
    }
    // An empty list has no gaps, and its unsigned size minus one would wrap to a huge number.
    if (!children.empty())
    {
        total[along] += stack.Spacing * static_cast<float>(children.size() - 1);
    }
    return total + glm::vec2(stack.Inset.Left + stack.Inset.Right, stack.Inset.Top + stack.Inset.Bottom);
}

// The result is at least 1, so callers can divide by it.
int GridColumns(const GridLayout& grid, float innerWidth)
{
    if (grid.Columns > 0)
    {
        return grid.Columns;
    }
    const float step = grid.CellSize.x + grid.Spacing.x;
    // The last cell needs no gap after it, so one spacing is added to the width. At 320 wide with
    // cells of 100 and gaps of 10, 330 / 110 gives 3 columns, where 320 / 110 would give 2.
    return std::max(1, step > 0 ? static_cast<int>(std::floor((innerWidth + grid.Spacing.x) / step)) : 1);
}

glm::vec2 GridPreferred(SceneObject& object, const GridLayout& grid)
{
    const int count = static_cast<int>(LaidOutChildren(object).size());
    const int columns = GridColumns(grid, InnerSize(object, grid.Inset).x);
    // A grid with fewer children than columns is only as wide as its children. An empty one keeps
    // the width of one cell but has no rows.
    const int shownColumns = std::min(columns, std::max(count, 1));
    // Rounds up, so 7 children in 3 columns take (7 + 2) / 3 = 3 rows.
    const int rows = (count + columns - 1) / columns;
    glm::vec2 size(shownColumns * grid.CellSize.x + std::max(shownColumns - 1, 0) * grid.Spacing.x,
                   rows * grid.CellSize.y + std::max(rows - 1, 0) * grid.Spacing.y);
    return size + glm::vec2(grid.Inset.Left + grid.Inset.Right, grid.Inset.Top + grid.Inset.Bottom);
}

// Measures all the children before placing the first, because the start of the run depends on
// their total. When they need more than the inner size, the spare room counts as 0 and they run
// over the end.
void PlaceStack(SceneObject& object, const StackLayout& stack)
{
    const int along = stack.Axis == LayoutAxis::Vertical ? 1 : 0;
    const int across = 1 - along;
    const glm::vec2 inner = InnerSize(object, stack.Inset);
    const std::vector<SceneObject*> children = LaidOutChildren(object);
    std::vector<glm::vec2> sizes;
    float total = 0;
    for (SceneObject* child : children)
    {
        glm::vec2 size = UiLayout::PreferredSize(*child, stack.StretchAcross && across == 0 ? inner.x : 0);
        if (stack.StretchAcross)
        {
            // Stretching replaces the measured size across the axis, even one fixed by a
            // LayoutSize.
            size[across] = inner[across];
        }
        sizes.push_back(size);
        total += size[along];
    }
    if (!children.empty())
    {
        total += stack.Spacing * static_cast<float>(children.size() - 1);
    }
    // Top-left-down coordinates: along runs down for a vertical stack and right for a horizontal one.
    float cursor = std::max(inner[along] - total, 0.0f) * Factor(stack.Along);
    for (size_t i = 0; i < children.size(); ++i)
    {
        glm::vec2 at(0);
        at[along] = cursor;
        // Not held at zero: a centred child of 120 in an inner size of 100 starts at -10 and
        // sticks out equally on both sides.
        at[across] = (inner[across] - sizes[i][across]) * Factor(stack.Across);
        PlaceChild(*children[i], at + glm::vec2(stack.Inset.Left, stack.Inset.Top), sizes[i]);
        cursor += sizes[i][along] + stack.Spacing;
    }
}

void PlaceGrid(SceneObject& object, const GridLayout& grid)
{
    const glm::vec2 inner = InnerSize(object, grid.Inset);
    const std::vector<SceneObject*> children = LaidOutChildren(object);
    const int columns = GridColumns(grid, inner.x);
    const int shownColumns = std::min(columns, std::max(static_cast<int>(children.size()), 1));
    // The block is aligned as a whole, so a last row that is not full starts at the same left edge
    // as the others.
    const float blockWidth = shownColumns * grid.CellSize.x + std::max(shownColumns - 1, 0) * grid.Spacing.x;
    const float left = grid.Inset.Left + std::max(inner.x - blockWidth, 0.0f) * Factor(grid.Align);
    for (size_t i = 0; i < children.size(); ++i)
    {
        // With 3 columns, child 4 goes to column 1 of row 1, counting from 0.
        const int column = static_cast<int>(i) % columns;
        const int row = static_cast<int>(i) / columns;
        const glm::vec2 at(left + column * (grid.CellSize.x + grid.Spacing.x),
                           grid.Inset.Top + row * (grid.CellSize.y + grid.Spacing.y));
        // The cell size is used as it is; the child's preferred size plays no part.
        PlaceChild(*children[i], at, grid.CellSize);
    }
}

// Children go first because a parent's preferred size is built from theirs. An inactive object
// ends the walk for everything below it.
void FitPass(SceneObject& object)
{
    if (!object.ActiveSelf())
    {
        return;
    }
    for (Transform* child : object.GetTransform().Children())
    {
        FitPass(child->Object());
    }
    const FitToContent* fit = Enabled<FitToContent>(object);
    UiRect* rect = object.GetComponent<UiRect>();
    if (!fit || !rect)
    {
        return;
    }
    // With Width set, a label is measured unwrapped. Otherwise the current width is passed, so the
    // height allows for the lines that wrapping makes.
    const glm::vec2 preferred = UiLayout::PreferredSize(object, fit->Width ? 0 : rect->ActualSize().x);
    if (fit->Width)
    {
        rect->SetActualSize(0, preferred.x);
    }
    if (fit->Height)
    {
        rect->SetActualSize(1, preferred.y);
    }
}

// Places an object's children before going down to them, because a nested layout reads the size
// its parent has just given it. An object with both layouts uses the stack.
void PlacePass(SceneObject& object)
{
    if (!object.ActiveSelf())
    {
        return;
    }
    if (const StackLayout* stack = Enabled<StackLayout>(object))
    {
        PlaceStack(object, *stack);
    }
    else if (const GridLayout* grid = Enabled<GridLayout>(object))
    {
        PlaceGrid(object, *grid);
    }
    for (Transform* child : object.GetTransform().Children())
    {
        PlacePass(child->Object());
    }
}
} // namespace

namespace UiLayout
{

void Run(SceneObject& root)
{
    FitPass(root);
    PlacePass(root);
}

// Each axis is settled by itself: a LayoutSize of 80 by -1 on a label that measures 50 by 20 gives
// 80 by 20. With both axes fixed, the content is not measured.
glm::vec2 PreferredSize(SceneObject& object, float width)
{
    glm::vec2 size(-1);
    if (const LayoutSize* fixed = Enabled<LayoutSize>(object))
    {
        size = {fixed->Width, fixed->Height};
        if (size.x >= 0 && size.y >= 0)
        {
            return size;
        }
    }
    glm::vec2 own(0);
    if (const StackLayout* stack = Enabled<StackLayout>(object))
    {
        own = StackPreferred(object, *stack, width);
    }
    else if (const GridLayout* grid = Enabled<GridLayout>(object))
    {
        own = GridPreferred(object, *grid);
    }
    else if (Label* label = Enabled<Label>(object))
    {
        own = label->PreferredSize(width);
    }
    else if (const UiRect* rect = object.GetComponent<UiRect>())
    {
        // With no layout or label to measure, the element asks to keep the size it has.
        own = rect->ActualSize();
    }
    return {size.x >= 0 ? size.x : own.x, size.y >= 0 ? size.y : own.y};
}

} // namespace UiLayout

} // namespace engine
