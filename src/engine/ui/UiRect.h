// Where a UI element sits: a rectangle placed inside its parent's by anchors, a pivot, a size and a position.
//
// Units are canvas units: screen pixels divided by the canvas's scale factor (see Canvas). Anchors and the
// pivot run from (0,0) at the parent's bottom left to (1,1) at its top right, and positions grow right and up,
// as the object transform's do. The transform's local position adds to Position; its z rotation and its x and
// y scale turn and scale the element about its pivot, for drawing and for hit tests alike.
//
// An object under a canvas without a UiRect covers its parent's rectangle.
#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/scene/Component.h"

namespace engine
{

class Canvas;
class SceneObject;

// An axis-aligned rectangle: Min is the bottom left in canvas units, the top left in screen pixels.
struct UiBox
{
    glm::vec2 Min{0};
    glm::vec2 Max{0};

    glm::vec2 Size() const { return Max - Min; }
    glm::vec2 Center() const { return (Min + Max) * 0.5f; }
    bool Contains(glm::vec2 point) const
    {
        return point.x >= Min.x && point.y >= Min.y && point.x <= Max.x && point.y <= Max.y;
    }
    bool operator==(const UiBox&) const = default;
};

class UiRect : public Component
{
public:
    glm::vec2 AnchorMin{0.5f};
    glm::vec2 AnchorMax{0.5f};
    glm::vec2 Pivot{0.5f};
    // Added to the span between the anchors: the whole size when the anchors meet.
    glm::vec2 Size{100};
    // The pivot's offset from its place between the anchors.
    glm::vec2 Position{0};
    // A visual offset that layout never touches (a pressed button's dip).
    glm::vec2 Shift{0};

    // A new child object of `parent` that carries a UiRect.
    static UiRect& Create(SceneObject& parent, std::string name);

    void SetAnchors(glm::vec2 min, glm::vec2 max)
    {
        AnchorMin = min;
        AnchorMax = max;
    }
    // Anchors and pivot at one point of the parent (0.5, 1 is the top centre), with a fixed size.
    void Pin(glm::vec2 anchor, glm::vec2 size, glm::vec2 position = glm::vec2(0));
    // Fills the parent, less the insets.
    void Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);

    // Edges relative to the anchors: bottom left and top right.
    glm::vec2 OffsetMin() const { return Position - Pivot * Size; }
    glm::vec2 OffsetMax() const { return Position + (glm::vec2(1) - Pivot) * Size; }
    void SetOffsets(glm::vec2 min, glm::vec2 max);

    // The rectangle in the element's own space, whose origin is the pivot; follows the parent's current size.
    UiBox LocalBox() const;
    glm::vec2 ActualSize() const { return LocalBox().Size(); }
    // Sets Size so that the whole size on that axis (0 x, 1 y) becomes `value` whatever the anchors span.
    void SetActualSize(int axis, float value);

    // From the element's own space to screen pixels.
    glm::mat3 ToScreen() const;
    glm::vec2 ScreenToLocal(glm::vec2 screen) const;
    // The Position that puts the pivot of a child anchored at `anchor` (fractions of this element) on a screen
    // point: the point in this element's space, measured from the anchor rather than from this pivot.
    glm::vec2 ScreenToChildPosition(glm::vec2 screen, glm::vec2 anchor = glm::vec2(0.5f)) const;
    // The screen pixels that the element covers, as an upright box.
    UiBox ScreenBounds() const;
    bool ContainsScreenPoint(glm::vec2 screen) const;

    // The canvas that draws this element, or null.
    Canvas* RootCanvas() const;
};

// How one object sits in its parent: its own box (origin at the pivot) and the matrix to the parent's space.
struct UiPlacement
{
    UiBox Box;
    glm::mat3 ToParent{1};
};
// `rect` may be null: the object then covers the parent's box.
UiPlacement PlaceInParent(const UiRect* rect, const SceneObject& object, const UiBox& parentBox);

} // namespace engine
