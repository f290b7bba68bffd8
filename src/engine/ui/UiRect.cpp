/*
 * Turns an element's anchors, pivot, size and transform into a box in its own space and a matrix
 * to screen pixels. Nothing is cached: each geometry query climbs to the root canvas, then places
 * the chain again from the top down, so answers follow the current fields and cost grows with
 * depth. PlaceInParent is one step of that walk, and the UI passes use it too, which keeps
 * queries, drawing and hit tests in agreement. The setters store fields that the next walk reads.
 */
#include "engine/ui/UiRect.h"

#include <cmath>
#include <vector>

#include "engine/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace engine
{
namespace
{
glm::mat3 Translation(glm::vec2 offset)
{
    glm::mat3 m(1);
    m[2] = glm::vec3(offset, 1);
    return m;
}

// Canvas units, y up from the bottom, to screen pixels, y down from the top.
glm::mat3 CanvasToScreen(float scale)
{
    // With scale 2 on a screen 1000 pixels high, canvas point (10, 20) lands on (20, 960).
    glm::mat3 m(1);
    m[0][0] = scale;
    m[1][1] = -scale;
    m[2] = glm::vec3(0, static_cast<float>(Screen::Height()), 1);
    return m;
}

// The chain from the element up to (not including) its root canvas, and that canvas (or null).
Canvas* Chain(const SceneObject& object, std::vector<const SceneObject*>& chain)
{
    Canvas* root = nullptr;
    for (const SceneObject* at = &object; at; at = at->Parent())
    {
        if (Canvas* canvas = at->GetComponent<Canvas>(); canvas && canvas->IsRoot())
        {
            root = canvas;
            break;
        }
        chain.push_back(at);
    }
    return root;
}

struct Resolved
{
    UiBox Box;
    glm::mat3 ToScreen{1};
};

Resolved Resolve(const SceneObject& object)
{
    std::vector<const SceneObject*> chain;
    Canvas* canvas = Chain(object, chain);
    // Without a root canvas the chain runs to the topmost object, which is then placed in the
    // whole screen at scale 1.
    const float scale = canvas ? canvas->ScaleFactor() : 1.0f;
    Resolved at;
    at.Box = {glm::vec2(0), glm::vec2(Screen::Width(), Screen::Height()) / scale};
    at.ToScreen = CanvasToScreen(scale);
    if (chain.empty() && canvas)
    {
        return at;
    }
    // The chain was gathered from the element upwards, so it is read backwards: each box needs its
    // parent's finished box.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
    {
        const UiPlacement placement = PlaceInParent((*it)->GetComponent<UiRect>(), **it, at.Box);
        at.Box = placement.Box;
        at.ToScreen = at.ToScreen * placement.ToParent;
    }
    return at;
}
} // namespace

UiPlacement PlaceInParent(const UiRect* rect, const SceneObject& object, const UiBox& parentBox)
{
    const Transform& transform = object.GetTransform();
    const glm::vec2 local(transform.LocalPosition());
    const glm::vec3 scale = transform.LocalScale();
    const glm::quat rotation = transform.LocalRotation();
    // Only the turn about z shows on a flat element; the angle is read from the rotated x axis.
    const glm::vec3 xAxis = rotation * glm::vec3(1, 0, 0);
    const float angle = std::atan2(xAxis.y, xAxis.x);
    glm::mat3 turn(1);
    turn[0] = glm::vec3(std::cos(angle) * scale.x, std::sin(angle) * scale.x, 0);
    turn[1] = glm::vec3(-std::sin(angle) * scale.y, std::cos(angle) * scale.y, 0);

    UiPlacement placement;
    if (!rect)
    {
        placement.Box = parentBox;
        placement.ToParent = Translation(local) * turn;
        return placement;
    }
    // On one axis, a parent from 0 to 200 with anchors 0 and 1, Size -30, Position -5 and pivot
    // 0.5 gives size 170, a pivot at 95 and a box from -85 to 85, so the element spans 10 to 180.
    const glm::vec2 span = parentBox.Size();
    const glm::vec2 anchorMin = parentBox.Min + rect->AnchorMin * span;
    const glm::vec2 anchorMax = parentBox.Min + rect->AnchorMax * span;
    const glm::vec2 size = anchorMax - anchorMin + rect->Size;
    const glm::vec2 pivot = anchorMin + (anchorMax - anchorMin) * rect->Pivot + rect->Position + rect->Shift + local;
    placement.Box = {-rect->Pivot * size, (glm::vec2(1) - rect->Pivot) * size};
    placement.ToParent = Translation(pivot) * turn;
    return placement;
}

UiRect& UiRect::Create(SceneObject& parent, std::string name)
{
    return parent.CreateChild(std::move(name)).AddComponent<UiRect>();
}

void UiRect::Pin(glm::vec2 anchor, glm::vec2 size, glm::vec2 position)
{
    AnchorMin = AnchorMax = Pivot = anchor;
    Size = size;
    Position = position;
}

void UiRect::Stretch(float left, float bottom, float right, float top)
{
    AnchorMin = glm::vec2(0);
    AnchorMax = glm::vec2(1);
    // Offsets grow right and up, so insets from the right and top edges are negative.
    SetOffsets({left, bottom}, {-right, -top});
}

void UiRect::SetOffsets(glm::vec2 min, glm::vec2 max)
{
    // Position is worked out from the new Size, so this order matters.
    Size = max - min;
    Position = min + Pivot * Size;
}

UiBox UiRect::LocalBox() const
{
    return Resolve(Object()).Box;
}

void UiRect::SetActualSize(int axis, float value)
{
    if (axis < 0 || axis > 1)
    {
        return;
    }
    const float current = ActualSize()[axis];
    // With a span of 200 and Size -30 the actual size is 170; asking for 100 makes Size -100.
    Size[axis] += value - current;
}

glm::mat3 UiRect::ToScreen() const
{
    return Resolve(Object()).ToScreen;
}

glm::vec2 UiRect::ScreenToLocal(glm::vec2 screen) const
{
    return glm::vec2(glm::inverse(ToScreen()) * glm::vec3(screen, 1));
}

glm::vec2 UiRect::ScreenToChildPosition(glm::vec2 screen, glm::vec2 anchor) const
{
    const UiBox box = LocalBox();
    return ScreenToLocal(screen) - (box.Min + anchor * box.Size());
}

UiBox UiRect::ScreenBounds() const
{
    const Resolved at = Resolve(Object());
    // Starts inside out so that the first corner sets both ends. All four corners count, because a
    // turn can make any of them the extreme.
    UiBox bounds{glm::vec2(INFINITY), glm::vec2(-INFINITY)};
    for (glm::vec2 corner :
         {at.Box.Min, at.Box.Max, glm::vec2(at.Box.Min.x, at.Box.Max.y), glm::vec2(at.Box.Max.x, at.Box.Min.y)})
    {
        const glm::vec2 point(at.ToScreen * glm::vec3(corner, 1));
        bounds.Min = glm::min(bounds.Min, point);
        bounds.Max = glm::max(bounds.Max, point);
    }
    return bounds;
}

bool UiRect::ContainsScreenPoint(glm::vec2 screen) const
{
    const Resolved at = Resolve(Object());
    // Testing in the element's own space keeps a turned element exact, where its upright bounds
    // would take in empty corners.
    return at.Box.Contains(glm::vec2(glm::inverse(at.ToScreen) * glm::vec3(screen, 1)));
}

Canvas* UiRect::RootCanvas() const
{
    std::vector<const SceneObject*> chain;
    return Chain(Object(), chain);
}

} // namespace engine
