/*
 * Flattens the root canvases into one list of nodes in paint order and runs both pointer input and
 * drawing from it. Each node carries its box and matrix together with the alpha, clip and blocking
 * it gets from above. Drawing walks the list forwards and hit tests walk it backwards, so what is
 * painted last is tried first. The list is rebuilt for each hit test, since handlers may change
 * the scene between events. The held primary press lives in one shared record that outlasts the
 * frame and links a press to its later drag or click.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Screen.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GlyphAtlas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/Visual.h"

namespace engine
{
namespace
{
// One object under a canvas as the passes see it this frame.
struct Node
{
    SceneObject* Object = nullptr;
    UiBox Box;
    glm::mat3 ToScreen{1};
    float Alpha = 1;
    bool BlocksInput = true;
    // Set when this object or one above it is being destroyed: it is still drawn, but no longer
    // hit.
    bool Dying = false;
    // In screen pixels. It limits this node itself, while the object's own ClipRect shows only in
    // the nodes below.
    UiClip Clip;
    float CanvasScale = 1;
};

std::vector<Canvas*> RootCanvases()
{
    std::vector<Canvas*> canvases;
    World::I().ForEachActiveComponent(
        [&](Component& component)
        {
            if (auto* canvas = As<Canvas>(component); canvas && canvas->IsRoot())
            {
                canvases.push_back(canvas);
            }
        });
    // The visiting order is scene order, then creation order, which is the order of the roots.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->SortOrder < b->SortOrder; });
    return canvases;
}

UiClip Intersect(const UiClip& clip, const UiBox& box)
{
    if (!clip.Enabled)
    {
        return {box.Min, box.Max, true};
    }
    UiClip out{glm::max(clip.Min, box.Min), glm::min(clip.Max, box.Max), true};
    // Boxes that do not meet would come out inside out: 0 to 10 and 20 to 30 give Min 20 and Max
    // 10. Raising Max to Min leaves a box of no size instead.
    out.Max = glm::max(out.Max, out.Min);
    return out;
}

UiBox ScreenBounds(const Node& node)
{
    UiBox bounds{glm::vec2(INFINITY), glm::vec2(-INFINITY)};
    const UiBox& box = node.Box;
    for (glm::vec2 corner : {box.Min, box.Max, glm::vec2(box.Min.x, box.Max.y), glm::vec2(box.Max.x, box.Min.y)})
    {
        const glm::vec2 point(node.ToScreen * glm::vec3(corner, 1));
        bounds.Min = glm::min(bounds.Min, point);
        bounds.Max = glm::max(bounds.Max, point);
    }
    return bounds;
}

void Collect(SceneObject& object, const Node& parent, bool root, std::vector<Node>& nodes)
{
    if (!object.ActiveSelf())
    {
        return;
    }
    // The copy hands down alpha, blocking, clip and canvas scale; the steps below change just what
    // this object overrides.
    Node node = parent;
    node.Object = &object;
    node.Dying = parent.Dying || object.IsDestroying();
    if (!root)
    {
        const UiPlacement placement = PlaceInParent(object.GetComponent<UiRect>(), object, parent.Box);
        node.Box = placement.Box;
        node.ToScreen = parent.ToScreen * placement.ToParent;
    }
    if (const UiGroup* group = object.GetComponent<UiGroup>(); group && group->Enabled())
    {
        // Two nested groups of 0.5 give 0.25; if the inner one ignores its parents, it gives 0.5.
        node.Alpha = group->IgnoreParentGroups ? group->Alpha : node.Alpha * group->Alpha;
        node.BlocksInput = group->IgnoreParentGroups ? group->BlocksInput : node.BlocksInput && group->BlocksInput;
    }
    // A node goes in before its children, and siblings follow in order, which makes the list back
    // to front.
    nodes.push_back(node);
    Node forChildren = node;
    if (const ClipRect* clip = object.GetComponent<ClipRect>(); clip && clip->Enabled())
    {
        forChildren.Clip = Intersect(node.Clip, ScreenBounds(node));
    }
    for (Transform* child : object.GetTransform().Children())
    {
        Collect(child->Object(), forChildren, false, nodes);
    }
}

std::vector<Node> CollectAll()
{
    std::vector<Node> nodes;
    for (Canvas* canvas : RootCanvases())
    {
        Node root;
        root.CanvasScale = canvas->ScaleFactor();
        root.Box = {glm::vec2(0), canvas->Size()};
        root.ToScreen = glm::mat3(1);
        root.ToScreen[0][0] = root.CanvasScale;
        root.ToScreen[1][1] = -root.CanvasScale;
        root.ToScreen[2] = glm::vec3(0, static_cast<float>(Screen::Height()), 1);
        Collect(canvas->Object(), root, true, nodes);
    }
    return nodes;
}

struct Hit
{
    SceneObject* Object = nullptr;
    Visual* Target = nullptr;
};

Hit HitAt(const std::vector<Node>& nodes, glm::vec2 screen)
{
    for (auto node = nodes.rbegin(); node != nodes.rend(); ++node)
    {
        if (!node->BlocksInput || node->Dying)
        {
            continue;
        }
        if (node->Clip.Enabled && !UiBox{node->Clip.Min, node->Clip.Max}.Contains(screen))
        {
            continue;
        }
        const auto& components = node->Object->Components();
        for (auto it = components.rbegin(); it != components.rend(); ++it)
        {
            auto* visual = As<Visual>(**it);
            if (!visual || !visual->RaycastTarget || !visual->Enabled())
            {
                continue;
            }
            const glm::vec2 local(glm::inverse(node->ToScreen) * glm::vec3(screen, 1));
            if (node->Box.Contains(local))
            {
                return {node->Object, visual};
            }
            // An object's visuals share its box, so when one raycast target misses, the others
            // would too.
            break;
        }
    }
    return {};
}

// The first active, enabled component of the hit object or above it that handles events of kind H.
template <class H>
Component* HandlerFor(SceneObject* object)
{
    // A null object, as after a miss, gives null. The root canvas's own components are tried
    // before the climb stops.
    for (SceneObject* at = object; at; at = at->Parent())
    {
        for (const auto& component : at->Components())
        {
            if (As<H>(*component) && component->Enabled())
            {
                return component.get();
            }
        }
        if (const Canvas* canvas = at->GetComponent<Canvas>(); canvas && canvas->IsRoot())
        {
            break;
        }
    }
    return nullptr;
}

template <class H, class F>
void Deliver(const Ref<Component>& target, std::string_view what, F&& call)
{
    // An earlier handler may have destroyed the target or switched it off, so its state is checked
    // at the moment of the call. The target must implement H, as the cast result is not tested;
    // callers take it from HandlerFor with the same H.
    if (Component* component = target.Get(); component && component->IsActiveAndEnabled())
    {
        Guarded(what, [&] { call(*As<H>(*component)); });
    }
}

// The primary button's press, from the frame it went down until it comes up.
struct Press
{
    bool Down = false;
    bool Dragging = false;
    glm::vec2 At{0};
    glm::vec2 Last{0};
    Ref<Component> Click;
    Ref<Component> Drag;
};
// Kept between calls, because a press and its release can arrive in different frames.
Press press;

void Move(glm::vec2 position)
{
    if (!press.Down)
    {
        return;
    }
    PointerInfo info{position, press.At, position - press.Last, 0, 0};
    // Must follow the line above, which measures the delta from the old Last.
    press.Last = position;
    if (!press.Dragging && press.Drag && glm::length(position - press.At) >= UiSystem::DragThreshold())
    {
        press.Dragging = true;
        // A drag rules out a click for the rest of this press. With no drag handler the pointer
        // may wander any distance and still click, if it is released over the same click handler.
        press.Click = nullptr;
        Deliver<DragHandler>(press.Drag, "UI drag start", [&](DragHandler& h) { h.OnDragStart(info); });
    }
    // Not an else: the move that starts a drag also delivers its first OnDrag.
    if (press.Dragging)
    {
        Deliver<DragHandler>(press.Drag, "UI drag", [&](DragHandler& h) { h.OnDrag(info); });
    }
}
} // namespace

void UiSystem::Layout()
{
    for (Canvas* canvas : RootCanvases())
    {
        UiLayout::Run(canvas->Object());
    }
}

// The result is one 64th of the shorter side: 16.875 pixels at 1080, and the floor of 6 from 384
// down.
float UiSystem::DragThreshold()
{
    // About 1.5 mm on a phone: a finger wobbles less than this while tapping.
    return std::max(6.0f, 10.0f * static_cast<float>(std::min(Screen::Width(), Screen::Height())) / 640.0f);
}

Visual* UiSystem::HitTest(glm::vec2 screen)
{
    return HitAt(CollectAll(), screen).Target;
}

Component* UiSystem::ClickTargetAt(glm::vec2 screen)
{
    return HandlerFor<ClickHandler>(HitAt(CollectAll(), screen).Object);
}

void UiSystem::DispatchPointerEvents(bool layOut)
{
    if (layOut)
    {
        Layout();
    }
    for (const Input::PointerEvent& event : Input::PointerEvents())
    {
        const glm::vec2 position = event.Position;
        if (event.Type == platform::EventType::PointerMove)
        {
            Move(position);
            continue;
        }
        if (event.Type == platform::EventType::PointerUp && event.Button == 0 && press.Down && position != press.Last)
        {
            // A release can come at a point that no move reported. Pressing at x 100 and releasing
            // at 300 must start a drag and end it, not click, when there is a drag handler.
            Move(position);
        }
        // Handlers of earlier events may have opened, closed or moved things.
        const Hit hit = HitAt(CollectAll(), position);
        PointerInfo info{position, press.Down ? press.At : position, glm::vec2(0), event.Button, 0};
        if (event.Type == platform::EventType::PointerDown)
        {
            if (event.Button == 0)
            {
                // Both handlers are fixed at this moment and may sit on different objects, such as
                // a button inside a scrolling list.
                press = {true,
                         false,
                         position,
                         position,
                         HandlerFor<ClickHandler>(hit.Object),
                         HandlerFor<DragHandler>(hit.Object)};
                // The info was built before the press was replaced, so it could still hold the
                // point of an earlier one.
                info.PressPosition = position;
            }
            Deliver<PressHandler>(HandlerFor<PressHandler>(hit.Object), "UI press",
                                  [&](PressHandler& h) { h.OnPointerPress(info); });
        }
        else if (event.Type == platform::EventType::PointerUp)
        {
            // Goes to what lies under the pointer now, which need not be what was pressed.
            Deliver<PressHandler>(HandlerFor<PressHandler>(hit.Object), "UI release",
                                  [&](PressHandler& h) { h.OnPointerRelease(info); });
            if (event.Button != 0 || !press.Down)
            {
                continue;
            }
            const Press ended = press;
            // Cleared before the drag end or click handler runs; the copy keeps what those calls
            // need.
            press = {};
            if (ended.Dragging)
            {
                Deliver<DragHandler>(ended.Drag, "UI drag end", [&](DragHandler& h) { h.OnDragEnd(info); });
            }
            else if (ended.Click && HandlerFor<ClickHandler>(hit.Object) == ended.Click.Get())
            {
                // A click needs the release to resolve to the same handler as the press. Click is
                // tested for being set first, because two nulls would compare equal.
                Deliver<ClickHandler>(ended.Click, "UI click", [&](ClickHandler& h) { h.OnPointerClick(info); });
            }
        }
    }
    if (const float scroll = Input::ScrollDelta(); scroll != 0)
    {
        const glm::vec2 position = Input::PointerPosition();
        const Hit hit = HitAt(CollectAll(), position);
        const PointerInfo info{position, position, glm::vec2(0), 0, scroll};
        Deliver<ScrollHandler>(HandlerFor<ScrollHandler>(hit.Object), "UI scroll",
                               [&](ScrollHandler& h) { h.OnScroll(info); });
    }
}

void UiSystem::BuildDrawList(UiDrawList& list)
{
    GlyphAtlas& atlas = GlyphAtlas::I();
    atlas.BeginList();
    Layout();
    const glm::vec2 screen(Screen::Width(), Screen::Height());
    for (const Node& node : CollectAll())
    {
        // Skips this node alone: a group further down that ignores its parents may still be
        // visible, and it has its own node.
        if (node.Alpha <= 0)
        {
            continue;
        }
        // Rows scrolled out of a list, or anything off the screen, cost nothing.
        const UiBox bounds = ScreenBounds(node);
        // Each node is tested by itself, so a child that reaches out of a culled parent is still
        // drawn.
        const UiBox visible = node.Clip.Enabled ? UiBox{node.Clip.Min, node.Clip.Max} : UiBox{glm::vec2(0), screen};
        if (bounds.Max.x < visible.Min.x || bounds.Max.y < visible.Min.y || bounds.Min.x > visible.Max.x ||
            bounds.Min.y > visible.Max.y)
        {
            continue;
        }
        for (const auto& component : node.Object->Components())
        {
            auto* visual = As<Visual>(*component);
            if (!visual || !visual->Enabled())
            {
                continue;
            }
            UiPainter painter(list, node.ToScreen, node.Box, node.Alpha, node.Clip, node.CanvasScale);
            Guarded("UI paint", [&] { visual->Paint(painter); });
        }
    }
    // Kept after the last Paint, since text may ask for new glyphs while painting.
    atlas.Upload();
}

void UiSystem::ReleaseGpu()
{
    GlyphAtlas::I().Clear();
}

} // namespace engine
