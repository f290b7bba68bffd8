/*
 * Moves a row of cells by a fractional page position, driven by drags, flicks and timed snaps.
 * Each move goes through SetPosition, which updates the cells and then publishes the position; the
 * selected page is published separately, as soon as a target is chosen. A drag ends in ScrollTo,
 * and OnFrame then plays the snap, while during a drag it measures the speed that OnDragEnd uses.
 */
#include "engine/ui/Pager.h"

#include <algorithm>
#include <cmath>

#include <glm/gtx/easing.hpp>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiRect.h"

namespace engine
{

// At least 1, because OnDrag divides by it.
float Pager::PageWidth() const
{
    const UiRect* rect = Object().GetComponent<UiRect>();
    return rect ? std::max(rect->ActualSize().x, 1.0f) : 1.0f;
}

void Pager::SetCells(std::vector<Ref<PagerCell>> cells)
{
    _cells = std::move(cells);
    // Indices are set before JumpTo, since SetPosition places each cell by its index.
    for (size_t i = 0; i < _cells.size(); ++i)
    {
        if (PagerCell* cell = _cells[i].Get())
        {
            cell->_index = static_cast<int>(i);
        }
    }
    _snapping = false;
    // Keeps the selection where it still fits: page 5 becomes 2 when 3 cells are left. An empty
    // list leaves the position and selection untouched.
    JumpTo(std::clamp(_selected, 0, std::max(Count() - 1, 0)));
}

void Pager::SetPosition(float position)
{
    _position = position;
    const float width = PageWidth();
    for (const Ref<PagerCell>& ref : _cells)
    {
        PagerCell* cell = ref.Get();
        if (!cell)
        {
            continue;
        }
        // Signed distance in pages: cell 2 at position 1.5 is 0.5 away and, with pages 400 wide,
        // sits at x 200.
        const float pages = static_cast<float>(cell->_index) - position;
        if (SlideCells)
        {
            if (UiRect* rect = cell->Object().GetComponent<UiRect>())
            {
                rect->Position.x = pages * width;
            }
        }
        // The cell in view gets 0.5 and its neighbours lie CellInterval to either side, so 0.2
        // gives 0.3 and 0.7.
        Guarded("pager cell", [&] { cell->UpdatePosition(0.5f + pages * CellInterval); });
    }
    _positions.OnNext(position);
}

void Pager::Select(int page)
{
    if (page != _selected)
    {
        _selected = page;
        _selections.OnNext(page);
    }
}

void Pager::JumpTo(int page)
{
    if (Count() == 0)
    {
        return;
    }
    page = std::clamp(page, 0, Count() - 1);
    _snapping = false;
    _velocity = 0;
    SetPosition(static_cast<float>(page));
    Select(page);
}

// Starts from the current position, so it can take over from a snap in progress. The new page is
// announced now, not on arrival.
void Pager::ScrollTo(int page)
{
    if (Count() == 0)
    {
        return;
    }
    page = std::clamp(page, 0, Count() - 1);
    _snapping = true;
    _snapFrom = _position;
    _snapTo = static_cast<float>(page);
    _snapTime = 0;
    Select(page);
}

void Pager::OnPointerPress(const PointerInfo&)
{
    // Caught mid-snap, the page stays where the finger stopped it.
    _snapping = false;
}

void Pager::OnDragStart(const PointerInfo& pointer)
{
    const UiRect* rect = Object().GetComponent<UiRect>();
    if (!rect || Count() == 0)
    {
        return;
    }
    _dragging = true;
    _snapping = false;
    _velocity = 0;
    // Measured from where the press began, so movement made before the drag was recognised counts
    // too.
    _pointerStart = rect->ScreenToLocal(pointer.PressPosition).x;
    _positionStart = _position;
    _previous = _position;
}

void Pager::OnDrag(const PointerInfo& pointer)
{
    const UiRect* rect = Object().GetComponent<UiRect>();
    if (!_dragging || !rect)
    {
        return;
    }
    // Dragging left leads to later pages: 100 units left on a 400 wide page moves 1 to 1.25.
    float position = _positionStart - (rect->ScreenToLocal(pointer.Position).x - _pointerStart) / PageWidth();
    const float last = static_cast<float>(Count() - 1);
    // Past the first or the last page the pull shows less and less.
    if (position < 0)
    {
        position = RubberBand(position, 1);
    }
    else if (position > last)
    {
        position = last + RubberBand(position - last, 1);
    }
    SetPosition(position);
}

void Pager::OnDragEnd(const PointerInfo&)
{
    if (!_dragging)
    {
        return;
    }
    _dragging = false;
    int page = static_cast<int>(std::lround(_position));
    // A fast release goes on to the next page in its direction: 1.2 moving forward goes to 2,
    // where rounding would return to 1. ScrollTo clamps pages beyond either end.
    if (std::abs(_velocity) > FlickSpeed)
    {
        page = static_cast<int>(_velocity > 0 ? std::ceil(_position) : std::floor(_position));
    }
    ScrollTo(page);
}

void Pager::OnFrame()
{
    const float dt = Time::UnscaledDeltaTime();
    if (_dragging)
    {
        if (dt > 0)
        {
            // Smooths the speed, in pages per second. At 60 frames a second each frame closes 0.2
            // of the gap, and the cap of 1 stops a long frame from overshooting.
            _velocity += ((_position - _previous) / dt - _velocity) * std::min(1.0f, dt * 12);
        }
        _previous = _position;
        return;
    }
    if (!_snapping)
    {
        return;
    }
    _snapTime += dt;
    // A SnapSeconds of 0 or less finishes the snap in one frame and avoids the division.
    const float t = SnapSeconds > 0 ? std::clamp(_snapTime / SnapSeconds, 0.0f, 1.0f) : 1.0f;
    const float eased = Ease ? Ease(t) : glm::cubicEaseOut(t);
    SetPosition(_snapFrom + (_snapTo - _snapFrom) * eased);
    if (t >= 1)
    {
        _snapping = false;
    }
}

void Pager::OnDestroyed()
{
    _positions.Dispose();
    _selections.Dispose();
}

} // namespace engine
