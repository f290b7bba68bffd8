/*
 * Scrolls by changing the content's Position inside the view, from drags, the wheel or a
 * normalised position, and lets it glide or spring back between them. OffsetAt sets the limits for
 * drag, wheel and frame step alike: it gives the correction that brings a position back into
 * range. A drag places the content while OnFrame measures its speed, and once OnDragEnd clears the
 * flag, OnFrame glides on with that speed. OnFrame also reports movement by comparing with the
 * previous frame, so changes made between frames are reported there.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace engine
{

// Eases current towards target like a critically damped spring. The caller keeps velocity between
// calls, one per moving value, and a time near zero is raised to avoid dividing by it.
float SmoothDamp(float current, float target, float& velocity, float time, float deltaTime)
{
    time = std::max(0.0001f, time);
    const float omega = 2.0f / time;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // Never past the target.
    if ((target - current > 0) == (result > target))
    {
        result = target;
        velocity = 0;
    }
    return result;
}

// Turns an overshoot into a smaller one that keeps its sign and stays below size however far the
// pull goes. With a size of 400, a pull of 100 gives (1 - 1 / 1.1375) * 400, about 48.
float RubberBand(float overshoot, float size)
{
    if (size <= 0)
    {
        return 0;
    }
    return (1 - 1 / (std::abs(overshoot) * 0.55f / size + 1)) * size * (overshoot < 0 ? -1.0f : 1.0f);
}

glm::vec2 ScrollView::ViewSize() const
{
    const UiRect* view = Object().GetComponent<UiRect>();
    return view ? view->ActualSize() : glm::vec2(0);
}

// The content's box in the view's local units as if its Position were the one given, so a place
// can be tested without moving anything.
UiBox ScrollView::ContentBox(glm::vec2 position) const
{
    const UiRect* view = Object().GetComponent<UiRect>();
    const UiRect* content = Content.Get();
    if (!view || !content)
    {
        return {};
    }
    const UiPlacement placed = PlaceInParent(content, content->Object(), view->LocalBox());
    // The placement already includes the current Position, so that is taken out and the asked one
    // put in.
    const glm::vec2 origin = glm::vec2(placed.ToParent[2]) + position - content->Position;
    return {origin + placed.Box.Min, origin + placed.Box.Max};
}

// The move that brings the content back into range, zero on an axis that is in range or does not
// scroll. If long content has its lower edge at -150 and the view's is at -200, the y offset is
// -50.
glm::vec2 ScrollView::OffsetAt(glm::vec2 position) const
{
    const UiRect* view = Object().GetComponent<UiRect>();
    if (!view || !Content)
    {
        return glm::vec2(0);
    }
    const UiBox viewBox = view->LocalBox();
    const UiBox box = ContentBox(position);
    glm::vec2 offset(0);
    for (int axis = 0; axis < 2; ++axis)
    {
        if (axis == 0 ? !Horizontal : !Vertical)
        {
            continue;
        }
        if (box.Size()[axis] <= viewBox.Size()[axis])
        {
            // Rests at the top, or at the left.
            offset[axis] = axis == 1 ? viewBox.Max.y - box.Max.y : viewBox.Min.x - box.Min.x;
        }
        else if (box.Min[axis] > viewBox.Min[axis])
        {
            offset[axis] = viewBox.Min[axis] - box.Min[axis];
        }
        else if (box.Max[axis] < viewBox.Max[axis])
        {
            offset[axis] = viewBox.Max[axis] - box.Max[axis];
        }
    }
    return offset;
}

// 0 is the top left and 1 the far end. Content 1000 high in a view of 400 has 600 to spare, so
// having moved up by 150 gives 0.25; an axis where the content fits gives 0.
glm::vec2 ScrollView::NormalizedPosition() const
{
    const UiRect* view = Object().GetComponent<UiRect>();
    if (!view || !Content)
    {
        return glm::vec2(0);
    }
    const UiBox viewBox = view->LocalBox();
    const UiBox box = ContentBox(Content->Position);
    const glm::vec2 spare = box.Size() - viewBox.Size();
    // How far the content has moved from resting with its top left at the view's.
    const glm::vec2 moved(viewBox.Min.x - box.Min.x, box.Max.y - viewBox.Max.y);
    glm::vec2 t(0);
    for (int axis = 0; axis < 2; ++axis)
    {
        if (spare[axis] > 0)
        {
            t[axis] = std::clamp(moved[axis] / spare[axis], 0.0f, 1.0f);
        }
    }
    return t;
}

void ScrollView::SetNormalizedPosition(glm::vec2 position)
{
    const UiRect* view = Object().GetComponent<UiRect>();
    UiRect* content = Content.Get();
    if (!view || !content)
    {
        return;
    }
    const UiBox viewBox = view->LocalBox();
    const UiBox box = ContentBox(content->Position);
    // Content that fits has nothing to spare, so any t brings it to rest at the top left.
    const glm::vec2 spare = glm::max(box.Size() - viewBox.Size(), glm::vec2(0));
    const glm::vec2 t = glm::clamp(position, glm::vec2(0), glm::vec2(1));
    if (Horizontal)
    {
        content->Position.x += (viewBox.Min.x - box.Min.x) - t.x * spare.x;
    }
    if (Vertical)
    {
        // y points up, so going further down the list raises the content; x runs the other way and
        // subtracts.
        content->Position.y += (viewBox.Max.y - box.Max.y) + t.y * spare.y;
    }
    _velocity = glm::vec2(0);
}

void ScrollView::OnPointerPress(const PointerInfo&)
{
    // A finger on a gliding list stops it.
    _velocity = glm::vec2(0);
}

void ScrollView::OnDragStart(const PointerInfo& pointer)
{
    const UiRect* view = Object().GetComponent<UiRect>();
    if (!view || !Content)
    {
        return;
    }
    _dragging = true;
    _velocity = glm::vec2(0);
    // Starting from the press, not from where the drag began, makes the content also cover the
    // distance of the drag threshold.
    _pointerStart = view->ScreenToLocal(pointer.PressPosition);
    _contentStart = Content->Position;
}

void ScrollView::OnDrag(const PointerInfo& pointer)
{
    const UiRect* view = Object().GetComponent<UiRect>();
    UiRect* content = Content.Get();
    if (!_dragging || !view || !content)
    {
        return;
    }
    // Worked out from the start of the drag each time, so the band's shortening does not add up
    // from event to event.
    glm::vec2 position = _contentStart + (view->ScreenToLocal(pointer.Position) - _pointerStart) * Axes();
    const glm::vec2 offset = OffsetAt(position);
    position += offset;
    if (Elastic)
    {
        const glm::vec2 size = ViewSize();
        // Adding the offset has put the content on its limit. The offset points back inside, so
        // subtracting its banded value lets the content out again by less: 100 past the edge of a
        // 400 wide view shows as about 48.
        position.x -= RubberBand(offset.x, size.x);
        position.y -= RubberBand(offset.y, size.y);
    }
    content->Position = position;
}

void ScrollView::OnDragEnd(const PointerInfo&)
{
    // The speed is kept, as OnFrame needs it for the glide.
    _dragging = false;
}

void ScrollView::OnScroll(const PointerInfo& pointer)
{
    UiRect* content = Content.Get();
    if (!content)
    {
        return;
    }
    glm::vec2 step(0);
    // With both axes on, the wheel moves only the vertical one. Turning it away from the user
    // lowers the content and shows what lies above.
    if (Vertical)
    {
        step.y = -pointer.Scroll * WheelStep;
    }
    else if (Horizontal)
    {
        step.x = pointer.Scroll * WheelStep;
    }
    glm::vec2 position = content->Position + step;
    // The wheel stops dead at the limits, even when Elastic is on.
    content->Position = position + OffsetAt(position);
    _velocity = glm::vec2(0);
}

void ScrollView::OnFrame()
{
    UiRect* content = Content.Get();
    const float dt = Time::UnscaledDeltaTime();
    if (!content || dt <= 0)
    {
        return;
    }
    glm::vec2 position = content->Position;
    if (!_dragging)
    {
        const glm::vec2 offset = OffsetAt(position);
        for (int axis = 0; axis < 2; ++axis)
        {
            // Out of range the spring takes over and drops the glide speed, which would otherwise
            // push against it.
            if (Elastic && offset[axis] != 0)
            {
                float speed = _springVelocity[axis];
                position[axis] = SmoothDamp(position[axis], position[axis] + offset[axis], speed, Elasticity, dt);
                if (std::abs(speed) < 1)
                {
                    speed = 0;
                }
                _springVelocity[axis] = speed;
                _velocity[axis] = 0;
            }
            else if (Inertia && _velocity[axis] != 0)
            {
                _springVelocity[axis] = 0;
                // The rate is the share of speed left after one second, whatever the frame rate:
                // at 0.25, two steps of half a second each keep half.
                _velocity[axis] *= std::pow(DecelerationRate, dt);
                if (std::abs(_velocity[axis]) < 1)
                {
                    _velocity[axis] = 0;
                }
                position[axis] += _velocity[axis] * dt;
            }
        }
        if (!Elastic)
        {
            // Without the spring, a glide that ran past the limit is put back in the same frame.
            position += OffsetAt(position);
        }
        content->Position = position;
    }
    else if (Inertia && _hasPrevious)
    {
        // Smoothed, so that the last jittery frame of a flick does not decide its speed alone.
        const glm::vec2 measured = (position - _previous) / dt;
        // Takes in a tenth of the difference per hundredth of a second, so a 0.02 s frame counts
        // for a fifth. The cap keeps frames over 0.1 s from overshooting the measured speed.
        _velocity += (measured - _velocity) * std::min(1.0f, dt * 10);
    }
    if (_hasPrevious && position != _previous)
    {
        _scrolled.OnNext(position);
    }
    // Updated last, since both the speed and the change test above need the previous frame's
    // place. The first frame only records it.
    _previous = position;
    _hasPrevious = true;
}

} // namespace engine
